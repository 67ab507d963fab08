/*
 * Resolves an invocation to an index into the caller's verbs, trying the wide verb, then the
 * narrow one, then the numeric offset. The order of the verbs must therefore match the offsets of
 * the menu items.
 */
#include "shellext/InvokedVerb.h"

#include "strings/AsciiCase.h"

namespace {

// The size is tested first because the wide verb lies only in the larger structure.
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
    // Both texts must end together, so a prefix is no match: "ab" against "abc" stops with 'c'
    // left over and gives false.
    return *given == 0 && *verb == 0;
}

template <class Char>
std::optional<size_t> ItemOfVerb(const Char* given, std::span<const char* const> verbs) {
    for (size_t item = 0; item < verbs.size(); ++item) {
        if (SameVerb(given, verbs[item])) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace

// A verb given as text wins; otherwise the offset is in the low word of
// lpVerb, whichever width the caller used.
std::optional<size_t> InvokedItem(const CMINVOKECOMMANDINFO& invocation,
                                  std::span<const char* const> verbs) {
    if (IsUnicodeInvocation(invocation)) {
        const auto& wide = reinterpret_cast<const CMINVOKECOMMANDINFOEX&>(invocation);
        if (!IS_INTRESOURCE(wide.lpVerbW)) {
            // An unknown text verb ends the search here, without trying lpVerb.
            return ItemOfVerb(wide.lpVerbW, verbs);
        }
    }
    if (!IS_INTRESOURCE(invocation.lpVerb)) {
        return ItemOfVerb(invocation.lpVerb, verbs);
    }
    const size_t offset = LOWORD(reinterpret_cast<ULONG_PTR>(invocation.lpVerb));
    // With two verbs, offset 1 gives item 1 and offset 2 gives none.
    return offset < verbs.size() ? std::optional(offset) : std::nullopt;
}
