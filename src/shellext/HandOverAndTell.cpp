/*
 * Turns a stored selection back into paths, runs the blocking hand-over with them and maps its
 * outcome to an HRESULT, with TellFailure called for every failure except a cancelled start.
 */
#include "shellext/HandOverAndTell.h"

#include "shellext/HandOver.h"
#include "win/ComLifetime.h"
#include "win/DroppedPaths.h"

HRESULT HandOverAndTell(const std::u16string& programPath, const Selection& selection,
                        uintptr_t listKind, const Invoker& invoker) {
    // The shell wants an apartment on the thread that starts a program.
    const CComApartment apartment;
    // The selection must not be null: it is dereferenced here without a check.
    const std::vector<std::u16string> paths = ReadDropList(selection->data(), selection->size());
    switch (HandSelectionToProgram(programPath, paths, listKind, invoker.show)) {
    case HandOverResult::Delivered:
        return S_OK;
    // The user refused the consent prompt and knows it, so no message follows.
    case HandOverResult::Cancelled:
        return HRESULT_FROM_WIN32(ERROR_CANCELLED);
    case HandOverResult::NotStarted:
        TellFailure(invoker, u"SHELLEXT_START_FAILED", programPath);
        return E_FAIL;
    case HandOverResult::NotAnswering:
        TellFailure(invoker, u"SHELLEXT_NOT_ANSWERING", {});
        return E_FAIL;
    case HandOverResult::Busy:
        TellFailure(invoker, u"SHELLEXT_BUSY", {});
        return HRESULT_FROM_WIN32(ERROR_TIMEOUT);
    case HandOverResult::Elevated:
        TellFailure(invoker, u"SHELLEXT_ELEVATED", {});
        return E_ACCESSDENIED;
    }
    // Reached only if the result matches none of the cases above.
    return E_UNEXPECTED;
}
