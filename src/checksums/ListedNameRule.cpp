#include "checksums/ListedNameRule.h"

#include "strings/AsciiCase.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

#ifdef _WIN32

bool IsSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}

bool IsDriveLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "\\host", "//?/", "\??\": anything the system reads as a network or
// device namespace rather than a folder of a local drive.
bool HasNamespacePrefix(std::u16string_view name) {
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) {
        return true;
    }
    return name.size() >= 4 && IsSeparator(name[0]) && name[1] == u'?' && name[2] == u'?' &&
           IsSeparator(name[3]);
}

// A colon is only allowed as the drive's, and then a separator must follow:
// every other one names a stream or a drive's current folder.
bool HasStrayColon(std::u16string_view name) {
    const bool drive = name.size() >= 2 && IsDriveLetter(name[0]) && name[1] == u':';
    if (drive && (name.size() == 2 || !IsSeparator(name[2]))) {
        return true;
    }
    return name.find(u':', drive ? 2 : 0) != std::u16string_view::npos;
}

// The system drops trailing dots and blanks and reads only the part before
// the first dot: "nul.txt" and "CON " are devices too.
bool IsDeviceComponent(std::u16string_view component) {
    static constexpr std::array<std::u16string_view, 6> PLAIN = {u"con", u"prn",    u"aux",
                                                                 u"nul", u"conin$", u"conout$"};
    static constexpr std::u16string_view NUMBERED_DIGITS = u"123456789\u00b9\u00b2\u00b3";
    std::u16string_view stem = component.substr(0, component.find(u'.'));
    while (!stem.empty() && stem.back() == u' ') {
        stem.remove_suffix(1);
    }
    const std::u16string lower = AsciiLowerCopy(std::u16string(stem));
    for (std::u16string_view device : PLAIN) {
        if (lower == device) {
            return true;
        }
    }
    return lower.size() == 4 &&
           (lower.compare(0, 3, u"com") == 0 || lower.compare(0, 3, u"lpt") == 0) &&
           NUMBERED_DIGITS.find(lower[3]) != std::u16string_view::npos;
}

bool HasDeviceComponent(std::u16string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        if (IsDeviceComponent(name.substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

#endif

} // namespace

#ifdef _WIN32
bool IsRefusedListedName(std::u16string_view name) {
    return HasNamespacePrefix(name) || HasStrayColon(name) || HasDeviceComponent(name);
}
#else
namespace {

// The components of an absolute path once "." and ".." are taken out.
std::vector<std::u16string_view> NormalComponents(std::u16string_view name) {
    std::vector<std::u16string_view> components;
    size_t start = 1;
    while (start <= name.size()) {
        const size_t end = std::min(name.find(u'/', start), name.size());
        const std::u16string_view component = name.substr(start, end - start);
        if (component == u"..") {
            if (!components.empty()) {
                components.pop_back();
            }
        } else if (!component.empty() && component != u".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    return components;
}

} // namespace

// Elsewhere a device is a file under /dev, however the path reaches it
// ("//dev", "/tmp/../dev"): reading one may never end. A process's root,
// current folder and open files under /proc lead to every device too.
bool IsRefusedListedName(std::u16string_view name) {
    if (name.empty() || name[0] != u'/') {
        return false;
    }
    const std::vector<std::u16string_view> components = NormalComponents(name);
    if (!components.empty() && components[0] == u"dev") {
        return true;
    }
    return components.size() >= 3 && components[0] == u"proc" &&
           (components[2] == u"root" || components[2] == u"fd" || components[2] == u"cwd");
}
#endif
