#pragma once
#include "win/InputDialog.h"

#include <string>

// The Verify input box: one edit line for the digest to look for.
class CFindDlg : public CInputDialog {
  public:
    CFindDlg();

    void SetHash(std::u16string hash) { m_hash = std::move(hash); }
    const std::u16string& GetHash() const { return m_hash; }

  private:
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::u16string m_hash;
};
