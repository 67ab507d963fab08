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
        : m_judgedPath(JudgedListPath(path)),
          m_folderRefused(IsRefusedListedName(FolderOfList(m_judgedPath))) {
        m_list.path = path;
        m_list.namedAlgorithms = AlgorithmsOfListName(path);
        m_list.readable = true;
    }
    ListBuilder(const ListBuilder&) = delete;
    ListBuilder& operator=(const ListBuilder&) = delete;

    // Takes the list's next bytes; false once it wants no more (a list past
    // the entries it may hold is refused).
    bool Feed(std::string_view bytes) {
        m_lines.Feed(bytes);
        return !m_list.tooManyEntries;
    }

    ChecksumList Take() {
        m_lines.Finish();
        if (m_unmarkedLines > 0) {
            GiveBackTheirU();
        }
        if (m_contentLines == 1 && m_list.notUnderstoodCount == 1 && m_bareDigest) {
            TakeBareDigest(*m_bareDigest);
        }
        if (m_list.tooManyEntries) {
            m_list.readable = false;
            m_list.entries = {};
        }
        m_list.embedded = m_signed.Embedded();
        return std::move(m_list);
    }

  private:
    void AddLine(std::string_view line, bool cut) {
        if (m_list.tooManyEntries) {
            return;
        }
        ++m_number;
        std::string content;
        switch (m_signed.Take(line, content)) {
        case LineRole::Signature:
            return;
        case LineRole::MessageBegins:
            return TakeAllAsOutside();
        case LineRole::Outside:
            return AddNotUnderstood(line);
        case LineRole::Content:
            break;
        }
        m_contentLines += content.empty() ? 0 : 1;
        const ParsedLine parsed =
            cut ? ParsedLine{} : ParseChecksumLine(content, m_list.namedAlgorithms);
        if (parsed.what == LineClass::Malformed) {
            AddContentNotUnderstood(content);
        } else if (parsed.what == LineClass::Entry) {
            AddEntry(parsed);
        }
    }

    // A list that holds nothing but a digest checks the file it is named
    // after, with the algorithm of its extension.
    void TakeBareDigest(const std::string& hex) {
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

    // A clearsigned message starts after lines already taken: none of them
    // is its signed text, so none is checked.
    void TakeAllAsOutside() {
        m_list.notUnderstoodCount += m_list.entries.size();
        m_list.entries.clear();
        m_universalEntries.clear();
        m_unmarkedLines = 0;
        m_list.uncheckedNames.clear();
        m_list.uncheckedNameCount = 0;
        m_contentLines = 0;
        m_bareDigest.reset();
    }

    void AddNotUnderstood(std::string_view line) {
        // The count rises for every such line, but only the first 20 are stored: the 21st makes it
        // 21 and adds no text.
        if (++m_list.notUnderstoodCount <= KEPT_NOT_UNDERSTOOD) {
            m_list.notUnderstood.push_back(
                {m_number, std::string(line.substr(0, KEPT_LINE_BYTES))});
        }
    }

    // A line of the list's own text: the one line of a bare digest, or one
    // that may name a file it leaves unchecked.
    void AddContentNotUnderstood(std::string_view line) {
        if (m_contentLines == 1 && line.size() <= MAX_BARE_DIGEST_BYTES) {
            m_bareDigest = std::string(line);
        }
        if (const auto name = NameOnLineNotUnderstood(line)) {
            if (++m_list.uncheckedNameCount <= KEPT_UNCHECKED_NAMES) {
                m_list.uncheckedNames.push_back(*name);
            }
        }
        AddNotUnderstood(line);
    }

    void AddEntry(const ParsedLine& parsed) {
        if (m_list.entries.size() == MAX_LIST_ENTRIES) {
            m_list.tooManyEntries = true;
            return;
        }
        m_unmarkedLines += parsed.unmarked ? 1 : 0;
        if (parsed.universal) {
            m_universalEntries.push_back(m_list.entries.size());
        }
        m_list.entries.push_back(Listed(parsed.entry, parsed.againstListName));
    }

    ListedEntry Listed(const ChecksumEntry& entry, bool againstListName) const {
        const std::u16string name = NameFromList(entry.name);
        std::u16string file = ResolveListedName(m_list.path, name);
        const bool refused =
            IsRefusedListedName(name) ||
            (!m_folderRefused && IsRefusedListedName(ResolveListedName(m_judgedPath, name)));
        return {entry, refused ? std::u16string() : std::move(file), refused, againstListName};
    }

    // A list with lines of md5 -r's form, "HEX NAME" without a marker, was
    // not written by shasum -U: its "HEX UNAME" lines name files starting with "U".
    void GiveBackTheirU() {
        for (const size_t index : m_universalEntries) {
            ListedEntry& listed = m_list.entries[index];
            ChecksumEntry entry = listed.entry;
            entry.name.insert(0, 1, 'U');
            listed = Listed(entry, listed.againstListName);
        }
    }

    // Longer than any digest.
    static constexpr size_t MAX_BARE_DIGEST_BYTES = 512;

    std::u16string m_judgedPath;
    // A list that itself lies on a network or device path is the user's own
    // choice: then only the names it carries are judged.
    bool m_folderRefused;
    ChecksumList m_list;
    SignedListLines m_signed;
    size_t m_number = 0;
    size_t m_contentLines = 0;
    std::optional<std::string> m_bareDigest;
    size_t m_unmarkedLines = 0;
    std::vector<size_t> m_universalEntries;
    ListLineSplitter m_lines{[this](std::string_view line, bool cut) { AddLine(line, cut); }};
};

ChecksumList Unread(const std::u16string& path, bool tooLarge) {
    ChecksumList list;
    list.path = path;
    list.tooLarge = tooLarge;
    return list;
}

// Reads the list at `path` block by block into `feed`, until it has all or
// `feed` wants no more; the list as unread when that failed, nullopt when
// every block wanted was read.
template <typename Feed>
std::optional<ChecksumList> ReadListBlocks(const std::u16string& path,
                                           const std::atomic<bool>* abandoned, Feed feed) {
    InputFile file(path);
    uint64_t length = 0;
    if (!file.Open() || !file.GetLength(length)) {
        return Unread(path, false);
    }
    if (length > MAX_LIST_BYTES) {
        return Unread(path, true);
    }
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
    } while (feed(std::string_view(buffer.get(), count)) && count > 0);
    return std::nullopt;
}

} // namespace

ChecksumList ReadChecksumList(const std::u16string& path, const std::atomic<bool>* abandoned) {
    ListBuilder builder(path);
    if (auto unread = ReadListBlocks(path, abandoned,
                                     [&](std::string_view block) { return builder.Feed(block); })) {
        return std::move(*unread);
    }
    return builder.Take();
}

ChecksumList ReadSignedChecksumList(const std::u16string& path, const KeySet& keys,
                                    const std::atomic<bool>* abandoned) {
    if (keys.Empty()) {
        ChecksumList list = ReadChecksumList(path, abandoned);
        list.signatures = CheckListSignatures(list, {}, keys);
        return list;
    }
    std::string bytes;
    if (auto unread = ReadListBlocks(path, abandoned, [&](std::string_view block) {
            bytes.append(block);
            return true;
        })) {
        return std::move(*unread);
    }
    return ParseSignedChecksumList(path, bytes, keys);
}

ChecksumList ParseSignedChecksumList(const std::u16string& path, std::string_view bytes,
                                     const KeySet& keys, SignaturesBeside beside) {
    ChecksumList list = ParseChecksumList(path, bytes);
    list.keysGiven = !keys.Empty();
    list.signatures = CheckListSignatures(list, bytes, keys, beside);
    // The keys were given to check a signature: its absence is said, and fails the check.
    if (list.keysGiven && list.signatures.empty()) {
        ListSignature none;
        none.note = SignatureNote::NoneFound;
        list.signatures.push_back(none);
    }
    return list;
}

ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes) {
    ListBuilder builder(path);
    builder.Feed(bytes);
    return builder.Take();
}
