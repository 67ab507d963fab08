#pragma once
#include <string>
#include <vector>

struct ExpandedArguments {
    std::vector<std::u16string> files;
    std::vector<std::u16string> unreadableFolders;
};

// The files the arguments stand for. With `recursive`, a directory stands for
// the files under it, each folder's entries sorted by name, depth first;
// symbolic links found inside are not followed into directories. Anything else
// stays as given, so that hashing reports what is wrong with it.
ExpandedArguments ExpandArguments(const std::vector<std::u16string>& args, bool recursive);
