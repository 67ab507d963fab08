/*
 * Judges the process by its token's elevation type; each failed query counts as 1.
 */
#include "app/NeedsElevation.h"

#include "win/KernelHandles.h"

#include <shlobj.h>

int32_t NeedsElevation() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return 1;
    }
    const UniqueHandle ownedToken(token);
    TOKEN_ELEVATION_TYPE type{};
    DWORD length = 0;
    if (!GetTokenInformation(token, TokenElevationType, &type, sizeof type, &length) ||
        length != sizeof(DWORD)) {
        return 1;
    }
    switch (type) {
    case TokenElevationTypeFull:
        return 0;
    // The default type means the token has no linked twin, so administrator membership has to
    // decide.
    case TokenElevationTypeDefault:
        return IsUserAnAdmin() ? 0 : 1;
    default:
        return 1;
    }
}
