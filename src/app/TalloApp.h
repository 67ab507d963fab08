#pragma once
#include "win/Application.h"

#include <cstdint>

// Registers the string tables and runs the main dialog modally.
class TalloApp : public CApplication {
  public:
    // filePauseMs: the pause before each file of a run; the program passes
    // FILE_PAUSE_MS.
    explicit TalloApp(uint32_t filePauseMs) : m_filePauseMs(filePauseMs) {}
    ~TalloApp() override = default;

  protected:
    bool InitInstance() override;

  private:
    uint32_t m_filePauseMs;
};
