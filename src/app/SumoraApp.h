#pragma once
#include "win/Application.h"

// Registers the string tables and runs the main dialog modally.
class CSUMORAApp : public CApplication {
  public:
    ~CSUMORAApp() override = default;

  protected:
    bool InitInstance() override;
};
