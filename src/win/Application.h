#pragma once
#include <string>

// The process's application object: InitInstance runs once and the program
// ends when it returns.
class CApplication {
  public:
    CApplication() = default;
    virtual ~CApplication() = default;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Reads the command line, runs InitInstance and returns the exit code.
    int Run();

  protected:
    // Runs the program's windows; false: the program ends when it returns.
    virtual bool InitInstance() = 0;

    // The command-line text after the program's name.
    std::u16string m_commandLine;
};
