#pragma once
#include "win/DialogBase.h"

#include <string>

// The Verify input box: one edit line for the digest to look for.
class CFindDlg : public CDialogBase {
  public:
    CFindDlg();

    void SetHash(std::u16string hash) { m_hash = std::move(hash); }
    const std::u16string& GetHash() const { return m_hash; }

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void OnOK();

    std::u16string m_hash;
};
