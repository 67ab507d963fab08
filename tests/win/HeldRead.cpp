#include "HeldRead.h"

#include "platform/InputFile.h"
#include "win/KernelHandles.h"

#include <atomic>

namespace {

// One hold at a time; it lives as long as the program, so a worker let go
// late never waits on a closed event.
struct ReadGate {
    std::atomic<bool> armed{false};
    // Reads on this thread pass the hold by (0: none does).
    std::atomic<DWORD> passingThread{0};
    // Only reads of this file are held (empty: any file's). Set before the
    // hold is armed, read after.
    std::u16string heldPath;
    // Set before the release, read after it: the event orders them.
    std::atomic<bool> failing{false};
    std::u16string failingPath;
    UniqueHandle held{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle released{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

ReadGate& Gate() {
    static ReadGate gate;
    return gate;
}

} // namespace

// The linker's --wrap sends the program's calls of InputFile::Read here and
// makes the real one reachable under the __real_ name.
bool RealRead(InputFile* file, void* buffer, uint32_t n, uint32_t& count,
              FileError* error) asm("__real__ZN9InputFile4ReadEPvjRjP9FileError");
bool HeldReadEntry(InputFile* file, void* buffer, uint32_t n, uint32_t& count,
                   FileError* error) asm("__wrap__ZN9InputFile4ReadEPvjRjP9FileError");

bool HeldReadEntry(InputFile* file, void* buffer, uint32_t n, uint32_t& count, FileError* error) {
    ReadGate& gate = Gate();
    if (GetCurrentThreadId() != gate.passingThread &&
        (gate.heldPath.empty() || file->Path() == gate.heldPath) && gate.armed.exchange(false)) {
        SetEvent(gate.held.get());
        WaitForSingleObject(gate.released.get(), INFINITE);
        if (gate.failing.exchange(false)) {
            count = 0;
            if (error) {
                *error = {FileErrorCause::HardIO, gate.failingPath};
            }
            return false;
        }
    }
    return RealRead(file, buffer, n, count, error);
}

HeldRead::HeldRead(DWORD passingThread, std::u16string heldPath) {
    ReadGate& gate = Gate();
    gate.passingThread = passingThread;
    gate.heldPath = std::move(heldPath);
    ResetEvent(gate.held.get());
    ResetEvent(gate.released.get());
    gate.failing = false;
    gate.armed = true;
}

HeldRead::~HeldRead() {
    Gate().armed = false;
    Release();
}

bool HeldRead::WaitUntilHeld(DWORD timeoutMs) const {
    return WaitForSingleObject(Gate().held.get(), timeoutMs) == WAIT_OBJECT_0;
}

void HeldRead::Release() const {
    SetEvent(Gate().released.get());
}

void HeldRead::ReleaseFailing(const std::u16string& path) const {
    Gate().failingPath = path;
    Gate().failing = true;
    Release();
}
