/*
 * Turns the records of a compare into lines in the interface language and one overall result.
 * CompareRecords splits the records into hashed and unread ones, GroupsOf gathers the hashed files
 * of equal content, and AddGroupLines words those groups, handing exactly two differing files to
 * TwoDifferText. The groups hold pointers into the caller's records, so they are used only while
 * CompareRecords runs. Paths reach the lines through NamesOf, which escapes control characters
 * before it joins the names.
 */
#include "report/CompareVerdict.h"

#include "platform/TextConversion.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

#include <cstddef>

using WindowsStrings::GetString;

namespace {

using Group = std::vector<const FileHashResult*>;

// A path may hold what the view cannot show: control characters become "\xNN".
std::u16string ShownPath(const std::u16string& path) {
    static constexpr char16_t HEX[] = u"0123456789ABCDEF";
    std::u16string shown;
    for (const char16_t c : path) {
        if (c < 0x20 || c == 0x7F) {
            // The character is at most 0x7F here, so both indexes stay below 16: a tab, 0x09,
            // becomes "\x09".
            shown += {u'\\', u'x', HEX[c >> 4], HEX[c & 0xF]};
        } else {
            shown += c;
        }
    }
    return shown;
}

// "A", "A and B", "A, B and C".
std::u16string Joined(const std::vector<std::u16string>& parts) {
    std::u16string text = parts.empty() ? u"" : parts.front();
    // The last part is left for COMPARE_AND below. Testing i + 1 rather than size() - 1 keeps an
    // empty list from wrapping around; with three parts only i = 1 runs.
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        text += GetString(u"COMPARE_SEPARATOR") + parts[i];
    }
    if (parts.size() > 1) {
        text = FillIn(GetString(u"COMPARE_AND"), {text, parts.back()});
    }
    return text;
}

std::u16string NamesOf(const Group& group) {
    std::vector<std::u16string> names;
    for (const FileHashResult* record : group) {
        names.push_back(ShownPath(record->path));
    }
    return Joined(names);
}

bool SameContent(const FileHashResult& a, const FileHashResult& b) {
    return a.size == b.size && a.digests == b.digests;
}

// Files of the same content, in the order each group's first file came.
std::vector<Group> GroupsOf(const Group& hashed) {
    std::vector<Group> groups;
    for (const FileHashResult* record : hashed) {
        bool placed = false;
        for (Group& group : groups) {
            // Equality carries over from file to file, so a group's first record can stand for all
            // its members.
            if (SameContent(*group.front(), *record)) {
                group.push_back(record);
                placed = true;
                break;
            }
        }
        if (!placed) {
            groups.push_back({record});
        }
    }
    return groups;
}

// Two files that differ: in size, else in the digests that differ.
std::u16string TwoDifferText(const Group& pair) {
    const FileHashResult& a = *pair[0];
    const FileHashResult& b = *pair[1];
    if (a.size != b.size) {
        return FillIn(GetString(u"COMPARE_DIFFERENT_SIZE"), {NamesOf(pair)});
    }
    std::vector<std::u16string> differing;
    for (const Algorithm& algorithm : RECORDED_ALGORITHMS) {
        if (a.Digest(algorithm.id) != b.Digest(algorithm.id)) {
            differing.push_back(Utf8ToUtf16(std::string(algorithm.name)));
        }
    }
    if (differing.size() == RECORDED_COUNT) {
        return FillIn(GetString(u"COMPARE_DIFFERENT_DIGESTS"), {NamesOf(pair)});
    }
    return FillIn(GetString(u"COMPARE_DIFFERENT_SOME"), {NamesOf(pair), Joined(differing)});
}

// Expects at least two hashed records, which CompareRecords checks: a lone file would be reported
// as identical to itself.
void AddGroupLines(const Group& hashed, const std::vector<Group>& groups, CompareVerdict& verdict) {
    if (groups.size() == 1) {
        verdict.lines.push_back(FillIn(GetString(u"COMPARE_IDENTICAL"), {NamesOf(hashed)}));
        return;
    }
    if (hashed.size() == 2) {
        verdict.lines.push_back(TwoDifferText(hashed));
        return;
    }
    verdict.lines.push_back(FillIn(GetString(u"COMPARE_NOT_ALL_SAME"), {NamesOf(hashed)}));
    // Files without a match share one closing line: contents X, X, Y give the "not all same" line,
    // one line for the first two files and one for the third.
    Group alone;
    for (const Group& group : groups) {
        if (group.size() > 1) {
            verdict.lines.push_back(FillIn(GetString(u"COMPARE_IDENTICAL"), {NamesOf(group)}));
        } else {
            alone.push_back(group.front());
        }
    }
    if (!alone.empty()) {
        verdict.lines.push_back(FillIn(GetString(u"COMPARE_ALONE"), {NamesOf(alone)}));
    }
}

} // namespace

CompareVerdict CompareRecords(const std::vector<FileHashResult>& records) {
    Group hashed;
    Group unread;
    for (const FileHashResult& record : records) {
        (record.state == ResultState::Hashed ? hashed : unread).push_back(&record);
    }
    CompareVerdict verdict;
    if (!unread.empty()) {
        verdict.lines.push_back(FillIn(GetString(u"COMPARE_UNREADABLE"), {NamesOf(unread)}));
    }
    const std::vector<Group> groups = GroupsOf(hashed);
    if (hashed.size() > 1) {
        AddGroupLines(hashed, groups, verdict);
    }
    // A single unread record leaves the result at NotCompared, whatever the hashed files show. One
    // hashed record alone forms one group, so it counts as Identical without any line.
    if (unread.empty()) {
        verdict.result = groups.size() == 1 ? CompareResult::Identical : CompareResult::Different;
    }
    return verdict;
}
