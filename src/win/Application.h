#pragma once

// The process's application object: InitInstance runs once and the program
// ends when it returns.
class CApplication {
  public:
    CApplication() = default;
    virtual ~CApplication() = default;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Runs InitInstance and returns the exit code.
    int Run();

  protected:
    // Runs the program's windows; false: the program ends when it returns.
    virtual bool InitInstance() = 0;
};
