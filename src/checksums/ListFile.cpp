/*
 * Converts names between UTF-16 paths and the bytes a list holds, and takes the list's folder off
 * a path or puts it on. Paths are cut and joined purely as text, so ".." stays in the result.
 * FolderOf keeps the last separator, which lets the other functions append a name directly.
 */
#include "checksums/ListFile.h"

#include "platform/CurrentFolder.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"

#ifdef _WIN32
std::string NameInList(const std::u16string& path) {
    return Utf16ToUtf8(path);
}
std::u16string NameFromList(const std::string& name) {
    return Utf8ToUtf16(name);
}
#else
std::string NameInList(const std::u16string& path) {
    // A path WideToOsName has no bytes for is written as UTF-8 instead.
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
    // A drive prefix is enough: "C:setup.exe" counts as absolute and never gets the list's folder
    // put before it.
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

// The path's folder with its last separator; empty for a bare name.
std::u16string FolderOf(const std::u16string& path) {
    size_t folderEnd = path.size();
    while (folderEnd > 0 && !IsSeparator(path[folderEnd - 1])) {
        --folderEnd;
    }
    return path.substr(0, folderEnd);
}

#ifdef _WIN32
// Windows compares names without regard to case.
bool SameFolderName(const std::u16string& a, const std::u16string& b) {
    return AsciiLowerCopy(a) == AsciiLowerCopy(b);
}
#else
bool SameFolderName(const std::u16string& a, const std::u16string& b) {
    return a == b;
}
#endif

} // namespace

std::u16string ResolveListedName(const std::u16string& listPath, const std::u16string& name) {
    if (IsAbsolute(name)) {
        return name;
    }
    // For a list given by bare name the folder is empty, so the name comes back unchanged.
    return FolderOf(listPath) + name;
}

#ifdef _WIN32
// A Windows device or network name is one by its own spelling, wherever it stands.
std::u16string JudgedListPath(const std::u16string& listPath) {
    return listPath;
}
#else
std::u16string JudgedListPath(const std::u16string& listPath) {
    // Nothing is put between the two, so CurrentFolder() must end with a separator.
    return IsAbsolute(listPath) ? listPath : CurrentFolder() + listPath;
}
#endif

std::u16string FolderOfList(const std::u16string& listPath) {
    return FolderOf(listPath);
}

std::u16string FileNameOf(const std::u16string& path) {
    return path.substr(FolderOf(path).size());
}

std::u16string NameRelativeToList(const std::u16string& listPath, const std::u16string& file) {
    const std::u16string folder = FolderOf(listPath);
    // The folder's closing separator keeps "/d/" from matching "/data/x", while "/d/sub/x" becomes
    // "sub/x". The size test rules out an empty name.
    if (!folder.empty() && file.size() > folder.size() &&
        SameFolderName(file.substr(0, folder.size()), folder)) {
        return file.substr(folder.size());
    }
    return file;
}
