#include "checksums/ListsBeside.h"

#include "checksums/ChecksumListName.h"
#include "checksums/ListFile.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

// Sidecars that the list-name rule does not take by their ending alone.
constexpr std::array<std::u16string_view, 3> SIDECAR_ENDINGS = {u".digest", u".digests",
                                                                u".sha256sum"};

bool IsListBeside(const std::u16string& name) {
    const std::u16string lower = AsciiLowerCopy(name);
    return IsChecksumListName(name) ||
           std::ranges::any_of(SIDECAR_ENDINGS, [&](std::u16string_view ending) {
               return lower.size() > ending.size() && lower.ends_with(ending);
           });
}

// How a path is matched: as the system compares names.
#ifdef _WIN32
std::u16string KeyOf(const std::u16string& path) {
    std::u16string key = AsciiLowerCopy(path);
    std::ranges::replace(key, u'/', u'\\');
    return key;
}
#else
std::u16string KeyOf(const std::u16string& path) {
    return path;
}
#endif

// The names of the lists in `folder` (its path with its last separator, or
// empty for the current one), in name order, at most MAX_LISTS_BESIDE.
std::vector<std::u16string> ListNamesIn(const std::u16string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::u16string> names;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(u".") : fs::path(folder), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        const std::u16string name = entries->path().filename().u16string();
        if (IsListBeside(name) && entries->is_regular_file(ignored)) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    names.resize(std::min(names.size(), MAX_LISTS_BESIDE));
    return names;
}

// Whether the entry names a file of the folder of this key: a file elsewhere
// has lists of its own.
bool IsIn(const ListedEntry& listed, const std::u16string& folderKey) {
    return !listed.refused && KeyOf(FolderOfList(listed.file)) == folderKey;
}

// The list as the report of the files beside it shows it: its name, whether
// it could be read and its signatures; its lines are added as they name files.
ChecksumList WithoutLines(const ChecksumList& list) {
    ChecksumList shown;
    shown.path = list.path;
    shown.namedAlgorithms = list.namedAlgorithms;
    shown.readable = list.readable;
    shown.tooLarge = list.tooLarge;
    shown.tooManyEntries = list.tooManyEntries;
    shown.embedded = list.embedded;
    shown.signatures = list.signatures;
    return shown;
}

} // namespace

const ListsBeside::Folder& ListsBeside::FolderOf(const std::u16string& file,
                                                 const std::atomic<bool>& stop) {
    const std::u16string folderPath = FolderOfList(file);
    const auto [at, added] = m_folders.try_emplace(KeyOf(folderPath));
    Folder& folder = at->second;
    if (!added) {
        return folder;
    }
    m_inOrder.push_back(&*at);
    for (const std::u16string& name : ListNamesIn(folderPath)) {
        if (stop) {
            break;
        }
        ChecksumList& list =
            folder.lists.emplace_back(ReadSignedChecksumList(folderPath + name, KeySet(), &stop));
        for (size_t entry = 0; entry < list.entries.size(); ++entry) {
            const ListedEntry& listed = list.entries[entry];
            if (IsIn(listed, at->first)) {
                folder.entriesOf[KeyOf(listed.file)].emplace_back(folder.lists.size() - 1, entry);
            }
        }
    }
    return folder;
}

AlgorithmSet ListsBeside::DigestsFor(const std::u16string& file, const std::atomic<bool>& stop) {
    const Folder& folder = FolderOf(file, stop);
    AlgorithmSet digests;
    if (const auto found = folder.entriesOf.find(KeyOf(file)); found != folder.entriesOf.end()) {
        for (const auto& [list, entry] : found->second) {
            digests.Add(CandidatesOf(folder.lists[list].entries[entry].entry));
        }
    }
    return digests;
}

std::optional<CheckOutcome> ListsBeside::OutcomeOf(RecordRange run) const {
    std::unordered_map<std::u16string, const FileHashResult*> recordOf;
    for (const FileHashResult& record : run) {
        recordOf.try_emplace(KeyOf(record.path), &record);
    }
    std::vector<ChecksumList> shown;
    for (const auto* folder : m_inOrder) {
        for (const ChecksumList& list : folder->second.lists) {
            ChecksumList named = WithoutLines(list);
            for (const ListedEntry& listed : list.entries) {
                const auto record = IsIn(listed, folder->first) ? recordOf.find(KeyOf(listed.file))
                                                                : recordOf.end();
                if (record != recordOf.end()) {
                    named.entries.push_back(listed);
                    named.entries.back().file = record->second->path;
                }
            }
            if (!named.entries.empty() || !named.readable) {
                shown.push_back(std::move(named));
            }
        }
    }
    if (shown.empty()) {
        return std::nullopt;
    }
    return OutcomeOfRun(PlanCheck(std::move(shown)), run, false);
}
