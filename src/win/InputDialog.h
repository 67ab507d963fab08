#pragma once
#include "win/DialogBase.h"

// A box that takes an input and closes by OK or Cancel: OK hands the input
// to the box, Cancel closes it unchanged.
class CInputDialog : public CDialogBase {
  public:
    using CDialogBase::CDialogBase;

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual BOOL OnInitDialog() = 0;
    // Takes the input and ends the box.
    virtual void OnOK() = 0;
};
