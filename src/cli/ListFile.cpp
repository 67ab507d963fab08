/*
 * Reads a list file into memory and translates the names in it. NameInList and NameFromList
 * convert in opposite directions between a path and its bytes in a list, and ResolveListedName
 * then turns a listed name into a path to open.
 */
#include "cli/ListFile.h"

#include "engine/HashJob.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

#include <memory>

std::optional<std::string> ReadWholeFile(const std::u16string& path) {
    InputFile file(path);
    if (!file.Open()) {
        return std::nullopt;
    }
    std::string bytes;
    auto buffer = std::make_unique<char[]>(READ_BLOCK_SIZE);
    uint32_t count = 0;
    do {
        // A read error drops what was read so far, so a caller never takes part of a list for the
        // whole.
        if (!file.Read(buffer.get(), READ_BLOCK_SIZE, count)) {
            return std::nullopt;
        }
        bytes.append(buffer.get(), count);
    } while (count > 0);
    return bytes;
}

#ifdef _WIN32
std::string NameInList(const std::u16string& path) {
    return Utf16ToUtf8(path);
}
std::u16string NameFromList(const std::string& name) {
    return Utf8ToUtf16(name);
}
#else
std::string NameInList(const std::u16string& path) {
    // When WideToOsName has no bytes to give for the path, its UTF-8 form is used instead.
    return WideToOsName(path).value_or(Utf16ToUtf8(path));
}
std::u16string NameFromList(const std::string& name) {
    return OsNameToWide(name);
}
#endif

namespace {

#ifdef _WIN32
bool IsSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}
bool IsAbsolute(const std::u16string& name) {
    // Both "\x" and "C:x" count as absolute here, so neither gets the list's folder put in front.
    return (!name.empty() && IsSeparator(name[0])) || (name.size() >= 2 && name[1] == u':');
}
#else
bool IsSeparator(char16_t c) {
    return c == u'/';
}
bool IsAbsolute(const std::u16string& name) {
    return !name.empty() && name[0] == u'/';
}
#endif

} // namespace

std::u16string ResolveListedName(const std::u16string& listPath, const std::u16string& name) {
    if (IsAbsolute(name)) {
        return name;
    }
    // Stops just behind the last separator: for the list "a/b.md5" folderEnd is 2, and the name
    // "c" becomes "a/c". A list path without a separator gives 0 and leaves the name as it is.
    size_t folderEnd = listPath.size();
    while (folderEnd > 0 && !IsSeparator(listPath[folderEnd - 1])) {
        --folderEnd;
    }
    return listPath.substr(0, folderEnd) + name;
}
