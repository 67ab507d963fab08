/*
 * Compares the integrity levels of two processes, each read from the process's token; a level that
 * cannot be read makes the answer false.
 */
#include "shellext/ProcessElevation.h"

#include "win/KernelHandles.h"

#include <optional>

namespace {

// The last part of the token's mandatory label: low, medium, high, system.
std::optional<DWORD> IntegrityLevelOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return std::nullopt;
    }
    const UniqueHandle tokenOwner(token);
    // The label structure is followed by the SID it points to, so room for the largest SID lets
    // one call suffice.
    alignas(TOKEN_MANDATORY_LABEL)
        BYTE label[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
    DWORD bytes = 0;
    if (!GetTokenInformation(token, TokenIntegrityLevel, label, sizeof label, &bytes)) {
        return std::nullopt;
    }
    const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(label)->Label.Sid;
    const UCHAR parts = *GetSidSubAuthorityCount(sid);
    if (parts == 0) {
        return std::nullopt;
    }
    // Sub-authorities count from zero: with one part, index 0 is read.
    return *GetSidSubAuthority(sid, parts - 1U);
}

} // namespace

bool RunsAboveThisProcess(HANDLE process) {
    const std::optional<DWORD> theirs = IntegrityLevelOf(process);
    const std::optional<DWORD> ours = IntegrityLevelOf(GetCurrentProcess());
    // Equal levels give false.
    return theirs && ours && *theirs > *ours;
}
