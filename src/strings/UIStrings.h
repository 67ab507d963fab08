#pragma once
#include "strings/WindowsStrings.h"

class UIStringsBase : public WindowsStrings::WindowsStringsMap {
  public:
    UIStringsBase();
};

class UIStringsZHCN : public WindowsStrings::WindowsStringsMap {
  public:
    UIStringsZHCN();
};

// Registers both tables; done once before any window or run exists.
void RegisterUIStrings();
