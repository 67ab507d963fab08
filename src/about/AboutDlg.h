#pragma once
#include "win/DialogBase.h"

#include <string>

// The About box: name, version, credits, the running system and a link to
// the project site.
class CAboutDlg : public CDialogBase {
  public:
    CAboutDlg();

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void OnCommand(int id);
    void OnNMClickProjectLink();

    std::u16string m_strInfo;
};
