#include "cli/DirectoryWalk.h"

#include "platform/TextConversion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char16_t SEPARATOR = u'\\';
fs::path ToPath(const std::u16string& text) {
    return fs::path(std::wstring(text.begin(), text.end()));
}
std::u16string FromPath(const fs::path& path) {
    const std::wstring& text = path.native();
    return {text.begin(), text.end()};
}
#else
constexpr char16_t SEPARATOR = u'/';
// Names keep their bytes, UTF-8 or not, as the command line's do.
fs::path ToPath(const std::u16string& text) {
    return fs::path(WideToOsName(text).value_or(Utf16ToUtf8(text)));
}
std::u16string FromPath(const fs::path& path) {
    return OsNameToWide(path.native());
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

bool ReadFolder(const std::u16string& folder, std::vector<FolderEntry>& entries) {
    std::error_code error;
    fs::directory_iterator it(ToPath(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        const bool link = it->is_symlink(ignored);
        const bool directory = it->is_directory(ignored);
        entries.push_back({it->path().filename().native(), directory && !link, directory && link});
    }
    if (error) {
        return false;
    }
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

FileWalk::~FileWalk() = default;

std::optional<std::u16string> FileWalk::Next() {
    for (;;) {
        if (!m_folders.empty()) {
            Folder& folder = m_folders.back();
            if (folder.next == folder.entries.size()) {
                m_folders.pop_back();
                continue;
            }
            const FolderEntry& entry = folder.entries[folder.next++];
            if (entry.skip) {
                continue;
            }
            std::u16string path = folder.prefix + FromPath(fs::path(entry.name));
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
        if (!m_recursive || !fs::is_directory(ToPath(arg), error)) {
            return std::move(arg);
        }
        Enter(arg);
    }
}

void FileWalk::Enter(const std::u16string& path) {
    Folder folder;
    if (!ReadFolder(path, folder.entries)) {
        m_anyUnreadable = true;
        m_unreadable(path);
        return;
    }
    folder.prefix = path;
    if (folder.prefix.empty() || !IsSeparator(folder.prefix.back())) {
        folder.prefix += SEPARATOR;
    }
    m_folders.push_back(std::move(folder));
}
