#pragma once
#include <string>

// A file name as checksum lists hold it, and back: UTF-8 on Windows; on POSIX
// the name's own bytes, so that a name which is not UTF-8 matches the lists
// other tools write and read.
std::string NameInList(const std::u16string& path);
std::u16string NameFromList(const std::string& name);

// Where a name in the list at `listPath` points: relative names are taken
// from the list's folder.
std::u16string ResolveListedName(const std::u16string& listPath, const std::u16string& name);
// The list's path as the names it carries are judged from: on POSIX a
// relative one is taken from the current folder, so that ".." cannot lead
// anywhere unseen.
std::u16string JudgedListPath(const std::u16string& listPath);
// The folder of the list at `listPath`, with its last separator.
std::u16string FolderOfList(const std::u16string& listPath);
// How a list at `listPath` names `file`: relative to the list's folder when
// the file lies below it, else the full path.
std::u16string NameRelativeToList(const std::u16string& listPath, const std::u16string& file);
// The last component of a path: the file's name.
std::u16string FileNameOf(const std::u16string& path);
