/*
 * Yields one path per Next call, keeping its place between calls in a stack of folders. A
 * directory to be walked is read whole, sorted and pushed, and its entries are then taken one by
 * one, a subfolder being finished before its parent goes on. A folder that cannot be read is
 * reported through the callback and passed over. The platforms differ in how names are converted
 * and how entries are read.
 */
#include "cli/DirectoryWalk.h"

#include "platform/TextConversion.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char16_t SEPARATOR = u'\\';
fs::path ToPath(const std::u16string& text) {
    return fs::path(std::wstring(text.begin(), text.end()));
}
std::u16string FromName(const std::wstring& name) {
    return {name.begin(), name.end()};
}
#else
constexpr char16_t SEPARATOR = u'/';
// Names keep their bytes, UTF-8 or not, as the command line's do.
fs::path ToPath(const std::u16string& text) {
    // When WideToOsName gives nothing, the UTF-8 form stands in, so there is still a path to try.
    return fs::path(WideToOsName(text).value_or(Utf16ToUtf8(text)));
}
std::u16string FromName(const std::string& name) {
    return OsNameToWide(name);
}
#endif

bool IsSeparator(char16_t c) {
    return c == u'/' || c == SEPARATOR;
}

struct FolderEntry {
    fs::path::string_type name;
    bool descend; // a directory reached without a symbolic link
    bool skip;    // a symbolic link to a directory
};

#ifdef _WIN32
bool ReadEntries(const std::u16string& folder, std::vector<FolderEntry>& entries) {
    std::error_code error;
    fs::directory_iterator it(ToPath(folder), error);
    // A failed step sets error, which ends the loop and makes the result false. Trouble with a
    // single entry goes to `ignored` instead, and the entry is kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        const bool link = it->is_symlink(ignored);
        const bool directory = it->is_directory(ignored);
        entries.push_back({it->path().filename().native(), directory && !link, directory && link});
    }
    return !error;
}
#else
// Read by hand: the library's iterator makes a path of every entry, twice,
// and a folder's entries are read while the other threads wait for files.
// The type comes with the entry on most file systems; a link is followed to
// tell a directory.
bool ReadEntries(const std::u16string& folder, std::vector<FolderEntry>& entries) {
    DIR* dir = opendir(ToPath(folder).c_str());
    if (dir == nullptr) {
        return false;
    }
    const int dirFile = dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart, so
        // it is cleared before each call.
        errno = 0;
        const dirent* entry = readdir(dir);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        bool link = entry->d_type == DT_LNK;
        bool directory = entry->d_type == DT_DIR;
        struct stat info {};
        // Some file systems leave the type unknown. The link itself is examined here, not its
        // target, or a linked directory would be walked into.
        if (entry->d_type == DT_UNKNOWN &&
            fstatat(dirFile, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            link = S_ISLNK(info.st_mode);
            directory = S_ISDIR(info.st_mode);
        }
        if (link) {
            // A link whose target is missing fails this call and is listed like a file.
            directory = fstatat(dirFile, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({std::string(name), directory && !link, directory && link});
    }
    // Read before closedir, which may change errno.
    const bool complete = errno == 0;
    closedir(dir);
    return complete;
}
#endif

bool ReadFolder(const std::u16string& folder, std::vector<FolderEntry>& entries) {
    if (!ReadEntries(folder, entries)) {
        return false;
    }
    // Compares the stored names, not their converted form, so the order does not depend on the
    // locale.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return true;
}

} // namespace

struct FileWalk::Folder {
    std::u16string prefix; // the folder's path and a separator
    std::vector<FolderEntry> entries;
    size_t next = 0;
};

FileWalk::FileWalk(std::vector<std::u16string> args, bool recursive, UnreadableFolder unreadable)
    : m_args(std::move(args)), m_recursive(recursive), m_unreadable(std::move(unreadable)) {}

// Defaulted here because destroying the vector needs Folder to be complete.
FileWalk::~FileWalk() = default;

std::optional<std::u16string> FileWalk::Next() {
    for (;;) {
        if (!m_folders.empty()) {
            Folder& folder = m_folders.back();
            // True at once for an empty folder, which so yields nothing.
            if (folder.next == folder.entries.size()) {
                m_folders.pop_back();
                continue;
            }
            // next moves on before Enter is called: its push may move the stack's storage, after
            // which folder and entry must not be used.
            const FolderEntry& entry = folder.entries[folder.next++];
            if (entry.skip) {
                continue;
            }
            std::u16string path = folder.prefix + FromName(entry.name);
            if (!entry.descend) {
                return path;
            }
            Enter(path);
            continue;
        }
        if (m_nextArg == m_args.size()) {
            return std::nullopt;
        }
        std::u16string& arg = m_args[m_nextArg++];
        std::error_code error;
        // is_directory follows links, so a linked directory given as an argument is entered,
        // unlike one found inside. On an error it is false and the argument is returned as given.
        if (!m_recursive || !fs::is_directory(ToPath(arg), error)) {
            return std::move(arg);
        }
        Enter(arg);
    }
}

void FileWalk::Enter(const std::u16string& path) {
    Folder folder;
    // A folder that fails part way is dropped whole, with the entries already read.
    if (!ReadFolder(path, folder.entries)) {
        m_anyUnreadable = true;
        m_unreadable(path);
        return;
    }
    folder.prefix = path;
    // "/" already ends in a separator, so its entries become "/name", not "//name".
    if (folder.prefix.empty() || !IsSeparator(folder.prefix.back())) {
        folder.prefix += SEPARATOR;
    }
    m_folders.push_back(std::move(folder));
}
