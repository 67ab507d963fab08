#pragma once
#include "win/DialogBase.h"

#include <string>

// The "Hash text" box: a text typed or pasted, of any length, and whether
// its line ends are hashed as LF.
class CHashTextDlg : public CDialogBase {
  public:
    CHashTextDlg();

    const std::u16string& GetText() const { return m_text; }
    bool LineEndsAsLf() const { return m_lineEndsAsLf; }

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void OnOK();

    std::u16string m_text;
    bool m_lineEndsAsLf = false;
};
