#pragma once
#include "win/InputDialog.h"

#include <string>

// The "Hash text" box: a text typed or pasted, of any length, and whether
// its line ends are hashed as LF.
class CHashTextDlg : public CInputDialog {
  public:
    CHashTextDlg();

    const std::u16string& GetText() const { return m_text; }
    bool LineEndsAsLf() const { return m_lineEndsAsLf; }

  private:
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::u16string m_text;
    bool m_lineEndsAsLf = false;
};
