/*
 * Expands the command line's arguments into a flat list of file paths. An argument passes through
 * unchanged unless recursion is on and it names a directory; then a Walker reads that folder to
 * its end, sorts the entries and only after that descends, appending to the one result as it goes.
 * Paths stay UTF-16 text built on the folder as the user gave it, and become fs::path only where
 * the file system or a name conversion needs one.
 */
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
    // wchar_t is 16 bits wide on Windows, so copying unit by unit loses nothing, not even an
    // unpaired surrogate.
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

class Walker {
  public:
    explicit Walker(ExpandedArguments& out) : m_out(out) {}

    void Walk(const std::u16string& folder) {
        std::vector<FolderEntry> entries;
        if (!ReadFolder(folder, entries)) {
            m_out.unreadableFolders.push_back(folder);
            return;
        }
        std::u16string prefix = folder;
        // A folder given as "a/" keeps its own separator and its file b becomes "a/b", not "a//b";
        // a folder given as "a" gains one.
        if (prefix.empty() || !IsSeparator(prefix.back())) {
            prefix += SEPARATOR;
        }
        for (const FolderEntry& entry : entries) {
            const std::u16string path = prefix + FromPath(fs::path(entry.name));
            if (entry.descend) {
                Walk(path);
            } else if (!entry.skip) {
                m_out.files.push_back(path);
            }
        }
    }

  private:
    static bool ReadFolder(const std::u16string& folder, std::vector<FolderEntry>& entries) {
        std::error_code error;
        fs::directory_iterator it(ToPath(folder), error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            std::error_code ignored;
            // is_directory follows a link and is_symlink does not, so a link to a directory is
            // true for both and gets skipped, while a link to a file is listed. A failed
            // is_directory query gives false, which lists the entry as a file.
            const bool link = it->is_symlink(ignored);
            const bool directory = it->is_directory(ignored);
            entries.push_back(
                {it->path().filename().native(), directory && !link, directory && link});
        }
        // An error partway through counts as well: the caller then reports the folder and uses
        // none of the entries read so far.
        if (error) {
            return false;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        return true;
    }

    ExpandedArguments& m_out;
};

} // namespace

ExpandedArguments ExpandArguments(const std::vector<std::u16string>& args, bool recursive) {
    ExpandedArguments out;
    Walker walker(out);
    for (const std::u16string& arg : args) {
        std::error_code error;
        // The overload with an error code gives false for a path that does not exist instead of
        // throwing, so such an argument ends up among the files.
        if (recursive && fs::is_directory(ToPath(arg), error)) {
            walker.Walk(arg);
        } else {
            out.files.push_back(arg);
        }
    }
    return out;
}
