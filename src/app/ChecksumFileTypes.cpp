/*
 * Builds the name and pattern pairs that file dialogs show as filters. The two lists for opening
 * put the specific type first, so it is the one preselected, and end with any file.
 */
#include "app/ChecksumFileTypes.h"

#include "checksums/ChecksumFile.h"
#include "checksums/ChecksumListName.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

std::vector<FileType> ChecksumListFileTypes() {
    const std::u16string pattern = ChecksumListPattern();
    return {
        {std::u16string(GetString(u"MAINDLG_CHECK_FILE_TYPE")) + u" (" + pattern + u")", pattern},
        AnyFileType()};
}

std::vector<FileType> PublicKeyFileTypes() {
    // minisign's and signify's keys, and OpenPGP's as publishers ship them.
    constexpr std::u16string_view PATTERN = u"*.pub;*.asc;*.gpg;*.pgp;*.key;KEYS;KEYS.*";
    return {{std::u16string(GetString(u"MAINDLG_KEY_FILE_TYPE")) + u" (" + std::u16string(PATTERN) +
                 u")",
             std::u16string(PATTERN)},
            AnyFileType()};
}

// Keeps the order of SavedFormTypes(), so a type index from a save dialog, which counts from 1,
// maps back: index 2 is the second form.
std::vector<FileType> SavedChecksumFileTypes() {
    std::vector<FileType> types;
    for (const SavedFormType& type : SavedFormTypes()) {
        types.push_back({FillIn(GetString(u"MAINDLG_SAVE_FILE_TYPE"), {type.name, type.pattern}),
                         type.pattern});
    }
    return types;
}
