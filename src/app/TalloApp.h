#pragma once
#include "win/Application.h"

// Registers the string tables and runs the main dialog modally.
class TalloApp : public CApplication {
  public:
    ~TalloApp() override = default;

  protected:
    bool InitInstance() override;
};
