#include "shellext/InvokedVerb.h"

#include "strings/AsciiCase.h"

namespace {

bool IsUnicodeInvocation(const CMINVOKECOMMANDINFO& invocation) {
    return invocation.cbSize >= sizeof(CMINVOKECOMMANDINFOEX) &&
           (invocation.fMask & CMIC_MASK_UNICODE) != 0;
}

template <class Char> bool SameVerb(const Char* given, const char* verb) {
    for (; *given != 0 && *verb != 0; ++given, ++verb) {
        if (AsciiLower(static_cast<wchar_t>(*given)) != AsciiLower(static_cast<wchar_t>(*verb))) {
            return false;
        }
    }
    return *given == 0 && *verb == 0;
}

} // namespace

// A verb given as text wins; otherwise the offset is in the low word of
// lpVerb, whichever width the caller used.
bool IsOurVerb(const CMINVOKECOMMANDINFO& invocation, const char* verb) {
    if (IsUnicodeInvocation(invocation)) {
        const auto& wide = reinterpret_cast<const CMINVOKECOMMANDINFOEX&>(invocation);
        if (!IS_INTRESOURCE(wide.lpVerbW)) {
            return SameVerb(wide.lpVerbW, verb);
        }
    }
    if (!IS_INTRESOURCE(invocation.lpVerb)) {
        return SameVerb(invocation.lpVerb, verb);
    }
    return LOWORD(reinterpret_cast<ULONG_PTR>(invocation.lpVerb)) == 0;
}
