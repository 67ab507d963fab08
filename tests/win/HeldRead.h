#pragma once
#include <windows.h>

#include <string>

// Keeps the worker inside its next file read until the test lets it go, so a
// run is known to be in the middle of a file however fast or slow the machine
// is. The window test programs are linked with InputFile::Read wrapped (see
// CMakeLists.txt); while no HeldRead is armed, reads pass straight through.
class HeldRead {
  public:
    // Arms the hold for the next read; reads on `passingThread` pass it by,
    // and so do reads of other files than `heldPath` when one is given (the
    // checksum list, read on a thread of its own, or a file the worker hashes).
    explicit HeldRead(DWORD passingThread = 0, std::u16string heldPath = {});
    // Disarms and lets a held read go, so a test that ends early never
    // leaves the worker waiting.
    ~HeldRead();
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    // True once a read is waiting.
    bool WaitUntilHeld(DWORD timeoutMs) const;
    void Release() const;
    // Lets the held read go and fail as a hardware I/O error on `path` fails it.
    void ReleaseFailing(const std::u16string& path) const;
};
