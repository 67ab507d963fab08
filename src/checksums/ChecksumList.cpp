#include "checksums/ChecksumList.h"

#include "checksums/ChecksumListName.h"
#include "checksums/ListFile.h"
#include "checksums/ListLines.h"
#include "checksums/ListedNameRule.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"
#include "strings/HexDigit.h"

#include <algorithm>
#include <memory>

namespace {

// A list is read in blocks of this size; an abandoned read ends at the next.
constexpr uint32_t LIST_BLOCK_SIZE = 1 << 20;

// Takes a list's lines one at a time into the list.
class ListBuilder {
  public:
    explicit ListBuilder(const std::u16string& path)
        : m_folderRefused(IsRefusedListedName(FolderOfList(path))) {
        m_list.path = path;
        m_list.namedAlgorithms = AlgorithmsOfListName(path);
        m_list.readable = true;
    }

    void AddLine(std::string_view line, bool cut) {
        ++m_number;
        m_contentLines += line.empty() ? 0 : 1;
        const ParsedLine parsed =
            cut ? ParsedLine{} : ParseChecksumLine(line, m_list.namedAlgorithms);
        if (parsed.what == LineClass::Malformed) {
            AddNotUnderstood(line);
        } else if (parsed.what == LineClass::Entry) {
            AddEntry(parsed);
        }
    }

    ChecksumList Take() {
        if (m_contentLines == 1 && m_list.notUnderstoodCount == 1) {
            TakeBareDigest();
        }
        return std::move(m_list);
    }

  private:
    // A list that holds nothing but a digest checks the file it is named
    // after, with the algorithm of its extension.
    void TakeBareDigest() {
        const std::string& hex = m_list.notUnderstood.front().text;
        const auto target = BareDigestTargetOf(m_list.path);
        if (!target || hex.size() != AlgorithmOf(target->algorithm).hexLength ||
            !std::all_of(hex.begin(), hex.end(), IsHexDigit<char>)) {
            return;
        }
        ParsedLine parsed{LineClass::Entry,
                          {target->algorithm, AsciiLowerCopy(hex), Utf16ToUtf8(target->fileName)}};
        m_list.notUnderstood.clear();
        m_list.notUnderstoodCount = 0;
        AddEntry(parsed);
    }

    void AddNotUnderstood(std::string_view line) {
        if (++m_list.notUnderstoodCount <= KEPT_NOT_UNDERSTOOD) {
            m_list.notUnderstood.push_back(
                {m_number, std::string(line.substr(0, KEPT_LINE_BYTES))});
        }
    }

    void AddEntry(const ParsedLine& parsed) {
        const std::u16string name = NameFromList(parsed.entry.name);
        std::u16string file = ResolveListedName(m_list.path, name);
        const bool refused =
            IsRefusedListedName(name) || (!m_folderRefused && IsRefusedListedName(file));
        m_list.entries.push_back({parsed.entry, refused ? std::u16string() : std::move(file),
                                  refused, parsed.againstListName});
    }

    // A list that itself lies on a network or device path is the user's own
    // choice: then only the names it carries are judged.
    bool m_folderRefused;
    ChecksumList m_list;
    size_t m_number = 0;
    size_t m_contentLines = 0;
};

ChecksumList Unread(const std::u16string& path, bool tooLarge) {
    ChecksumList list;
    list.path = path;
    list.tooLarge = tooLarge;
    return list;
}

} // namespace

ChecksumList ReadChecksumList(const std::u16string& path, const std::atomic<bool>* abandoned) {
    InputFile file(path);
    uint64_t length = 0;
    if (!file.Open() || !file.GetLength(length)) {
        return Unread(path, false);
    }
    if (length > MAX_LIST_BYTES) {
        return Unread(path, true);
    }
    ListBuilder builder(path);
    ListLineSplitter lines([&](std::string_view line, bool cut) { builder.AddLine(line, cut); });
    auto buffer = std::make_unique<char[]>(LIST_BLOCK_SIZE);
    uint64_t total = 0;
    uint32_t count = 0;
    do {
        if ((abandoned && *abandoned) || !file.Read(buffer.get(), LIST_BLOCK_SIZE, count)) {
            return Unread(path, false);
        }
        total += count;
        if (total > MAX_LIST_BYTES) {
            return Unread(path, true); // it grew while read
        }
        lines.Feed({buffer.get(), count});
    } while (count > 0);
    lines.Finish();
    return builder.Take();
}

ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes) {
    ListBuilder builder(path);
    ListLineSplitter lines([&](std::string_view line, bool cut) { builder.AddLine(line, cut); });
    lines.Feed(bytes);
    lines.Finish();
    return builder.Take();
}
