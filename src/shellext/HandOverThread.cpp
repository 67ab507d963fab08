#include "shellext/HandOverThread.h"

#include "shellext/HandOverAndTell.h"
#include "shellext/ShellExtModule.h"

#include <memory>

namespace {

struct HandOverJob {
    std::u16string programPath;
    Selection selection;
    uintptr_t listKind;
    Invoker invoker;
    HMODULE library;
};

DWORD WINAPI HandOverThread(void* parameter) {
    std::unique_ptr<HandOverJob> job(static_cast<HandOverJob*>(parameter));
    const HMODULE library = job->library;
    try {
        // A failure has been told; the invoke was answered long ago.
        HandOverAndTell(job->programPath, job->selection, job->listKind, job->invoker);
    } catch (...) {
        // Nothing is known of the hand-over then, so nothing is told.
    }
    job.reset();
    ShellExtModule::Unlock();
    // Leaves the library's code before its last reference goes.
    FreeLibraryAndExitThread(library, 0);
}

} // namespace

HRESULT StartHandOver(const std::u16string& programPath, const Selection& selection,
                      uintptr_t listKind, const Invoker& invoker) {
    auto job = std::make_unique<HandOverJob>(
        HandOverJob{programPath, selection, listKind, invoker, nullptr});
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<const wchar_t*>(&HandOverThread), &job->library)) {
        return HRESULT_FROM_WIN32(GetLastError());
    }
    ShellExtModule::Lock();
    const HANDLE thread = CreateThread(nullptr, 0, &HandOverThread, job.get(), 0, nullptr);
    if (thread == nullptr) {
        const DWORD error = GetLastError();
        ShellExtModule::Unlock();
        FreeLibrary(job->library);
        return HRESULT_FROM_WIN32(error);
    }
    job.release();
    CloseHandle(thread);
    return S_OK;
}
