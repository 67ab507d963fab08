/*
 * Turns the bytes of a checksum list, from a file or from memory, into a ChecksumList. Both
 * sources pass through a ListLineSplitter into a ListBuilder, which strips signature lines, parses
 * the content and resolves each name to a file. The order is fixed: feed the blocks, call Finish,
 * then Take, which moves the list out. Without a key a file is parsed as its blocks arrive; with
 * one it is held whole, so that the signature check and the parser see the same bytes.
 */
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
        // Set before any line is seen: when reading fails, the callers return an Unread list and
        // drop this one.
        m_list.readable = true;
    }

    void AddLine(std::string_view line, bool cut) {
        // Signature and outside lines count too, so a reported number is the line's place in the
        // whole file.
        ++m_number;
        std::string content;
        switch (m_signed.Take(line, content)) {
        case LineRole::Signature:
            return;
        case LineRole::Outside:
            return AddNotUnderstood(line);
        case LineRole::Content:
            break;
        }
        // Comments count as content but empty lines do not, so a digest with a comment beside it
        // is not taken for a bare one.
        m_contentLines += content.empty() ? 0 : 1;
        // A cut line is never parsed, as what is left of it could pass for an entry with a wrong
        // name; the default ParsedLine is Malformed.
        const ParsedLine parsed =
            cut ? ParsedLine{} : ParseChecksumLine(content, m_list.namedAlgorithms);
        if (parsed.what == LineClass::Malformed) {
            AddNotUnderstood(content);
        } else if (parsed.what == LineClass::Entry) {
            AddEntry(parsed);
        }
    }

    ChecksumList Take() {
        // This can only be judged once all lines are in, as a second content line rules the bare
        // form out.
        if (m_contentLines == 1 && m_list.notUnderstoodCount == 1) {
            TakeBareDigest();
        }
        m_list.embeddedSignature = m_signed.Form();
        m_list.signifyLine = m_signed.SignifyLine();
        return std::move(m_list);
    }

  private:
    // A list that holds nothing but a digest checks the file it is named
    // after, with the algorithm of its extension.
    void TakeBareDigest() {
        // For "x.iso.sha256" holding just 64 hex digits, the target is "x.iso" with SHA-256, and
        // the line becomes an entry for that file. Any other length leaves the line as not
        // understood.
        const std::string& hex = m_list.notUnderstood.front().text;
        const auto target = BareDigestTargetOf(m_list.path);
        if (!target || hex.size() != AlgorithmOf(target->algorithm).hexLength ||
            !std::all_of(hex.begin(), hex.end(), IsHexDigit<char>)) {
            return;
        }
        ParsedLine parsed{LineClass::Entry,
                          {target->algorithm, AsciiLowerCopy(hex), Utf16ToUtf8(target->fileName)}};
        // The line is now an entry, so its record as not understood is withdrawn. AddEntry then
        // resolves and judges the target's name like any listed one.
        m_list.notUnderstood.clear();
        m_list.notUnderstoodCount = 0;
        AddEntry(parsed);
    }

    void AddNotUnderstood(std::string_view line) {
        // The count rises for every such line, but only the first 20 are stored: the 21st makes it
        // 21 and adds no text.
        if (++m_list.notUnderstoodCount <= KEPT_NOT_UNDERSTOOD) {
            m_list.notUnderstood.push_back(
                {m_number, std::string(line.substr(0, KEPT_LINE_BYTES))});
        }
    }

    void AddEntry(const ParsedLine& parsed) {
        const std::u16string name = NameFromList(parsed.entry.name);
        std::u16string file = ResolveListedName(m_list.path, name);
        // The name is judged as written and again once resolved, as joining it to the folder can
        // change what it points to. Under a refused folder the second test would refuse every
        // relative name, so it is skipped there.
        const bool refused =
            IsRefusedListedName(name) || (!m_folderRefused && IsRefusedListedName(file));
        m_list.entries.push_back({parsed.entry, refused ? std::u16string() : std::move(file),
                                  refused, parsed.againstListName});
    }

    // A list that itself lies on a network or device path is the user's own
    // choice: then only the names it carries are judged.
    bool m_folderRefused;
    ChecksumList m_list;
    SignedListLines m_signed;
    size_t m_number = 0;
    size_t m_contentLines = 0;
};

ChecksumList Unread(const std::u16string& path, bool tooLarge) {
    ChecksumList list;
    list.path = path;
    list.tooLarge = tooLarge;
    return list;
}

// Reads the list at `path` block by block into `feed`; the list as unread
// when that failed, nullopt when every block was read.
template <typename Feed>
std::optional<ChecksumList> ReadListBlocks(const std::u16string& path,
                                           const std::atomic<bool>* abandoned, Feed feed) {
    InputFile file(path);
    uint64_t length = 0;
    if (!file.Open() || !file.GetLength(length)) {
        return Unread(path, false);
    }
    // A list of exactly MAX_LIST_BYTES is still read.
    if (length > MAX_LIST_BYTES) {
        return Unread(path, true);
    }
    auto buffer = std::make_unique<char[]>(LIST_BLOCK_SIZE);
    uint64_t total = 0;
    uint32_t count = 0;
    do {
        // The flag is looked at before each block, so a read already under way is completed first.
        if ((abandoned && *abandoned) || !file.Read(buffer.get(), LIST_BLOCK_SIZE, count)) {
            return Unread(path, false);
        }
        total += count;
        // Tested before the block is handed on, so `feed` never gets more than MAX_LIST_BYTES in
        // all. The last call, at the end of the file, passes an empty block.
        if (total > MAX_LIST_BYTES) {
            return Unread(path, true); // it grew while read
        }
        feed(std::string_view(buffer.get(), count));
    } while (count > 0);
    return std::nullopt;
}

} // namespace

ChecksumList ReadChecksumList(const std::u16string& path, const std::atomic<bool>* abandoned) {
    ListBuilder builder(path);
    ListLineSplitter lines([&](std::string_view line, bool cut) { builder.AddLine(line, cut); });
    // On failure the entries gathered so far are dropped with the builder: a list is returned
    // whole or as unread, never in part.
    if (auto unread =
            ReadListBlocks(path, abandoned, [&](std::string_view block) { lines.Feed(block); })) {
        return std::move(*unread);
    }
    lines.Finish();
    return builder.Take();
}

ChecksumList ReadSignedChecksumList(const std::u16string& path,
                                    const std::optional<SigningKey>& key,
                                    const std::atomic<bool>* abandoned) {
    // No bytes are kept on this path, so CheckListSignatures gets an empty view and no key. It is
    // called even when the list could not be read.
    if (!key) {
        ChecksumList list = ReadChecksumList(path, abandoned);
        list.signatures = CheckListSignatures(list, {}, std::nullopt);
        return list;
    }
    std::string bytes;
    if (auto unread =
            ReadListBlocks(path, abandoned, [&](std::string_view block) { bytes.append(block); })) {
        // An unread list goes back without a signature check, so its signatures stay empty even
        // though a key was given.
        return std::move(*unread);
    }
    return ParseSignedChecksumList(path, bytes, key);
}

ChecksumList ParseSignedChecksumList(const std::u16string& path, std::string_view bytes,
                                     const std::optional<SigningKey>& key,
                                     SignaturesBeside beside) {
    ChecksumList list = ParseChecksumList(path, bytes);
    list.signatures = CheckListSignatures(list, bytes, key, beside);
    // The key was given to check a signature: its absence is said, never passed over.
    if (key && list.signatures.empty()) {
        ListSignature none;
        none.note = SignatureNote::NoneFound;
        list.signatures.push_back(none);
    }
    return list;
}

ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes) {
    ListBuilder builder(path);
    ListLineSplitter lines([&](std::string_view line, bool cut) { builder.AddLine(line, cut); });
    lines.Feed(bytes);
    lines.Finish();
    return builder.Take();
}
