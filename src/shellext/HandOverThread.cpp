#include "shellext/HandOverThread.h"

#include "shellext/HandOver.h"
#include "shellext/ShellExtModule.h"
#include "win/ComLifetime.h"
#include "win/DroppedPaths.h"

#include <memory>

namespace {

struct HandOverJob {
    std::u16string programPath;
    Selection selection;
    uintptr_t listKind;
    Invoker invoker;
    HMODULE library;
};

void HandOverAndTell(const HandOverJob& job) {
    // The shell wants an apartment on the thread that starts a program.
    const CComApartment apartment;
    const std::vector<std::u16string> paths =
        ReadDropList(job.selection->data(), job.selection->size());
    switch (HandSelectionToProgram(job.programPath, paths, job.listKind, job.invoker.show)) {
    case HandOverResult::Delivered:
    case HandOverResult::Cancelled:
        return;
    case HandOverResult::NotStarted:
        TellFailure(job.invoker, u"SHELLEXT_START_FAILED", job.programPath);
        return;
    case HandOverResult::NotAnswering:
        TellFailure(job.invoker, u"SHELLEXT_NOT_ANSWERING", {});
        return;
    }
}

DWORD WINAPI HandOverThread(void* parameter) {
    std::unique_ptr<HandOverJob> job(static_cast<HandOverJob*>(parameter));
    const HMODULE library = job->library;
    try {
        HandOverAndTell(*job);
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
