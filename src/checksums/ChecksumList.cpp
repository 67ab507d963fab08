#include "checksums/ChecksumList.h"

#include "checksums/ListFile.h"

ChecksumList ReadChecksumList(const std::u16string& path) {
    if (const auto bytes = ReadWholeFile(path)) {
        return ParseChecksumList(path, *bytes);
    }
    ChecksumList unreadable;
    unreadable.path = path;
    return unreadable;
}

ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes) {
    ChecksumList list;
    list.path = path;
    list.readable = true;
    size_t number = 0;
    for (std::string_view line : SplitListLines(bytes)) {
        ++number;
        ParsedLine parsed = ParseChecksumLine(line);
        if (parsed.what == LineClass::Malformed) {
            list.notUnderstood.push_back({number, std::string(line)});
        } else if (parsed.what == LineClass::Entry) {
            std::u16string file = ResolveListedName(path, NameFromList(parsed.entry.name));
            list.entries.push_back({std::move(parsed.entry), std::move(file)});
        }
    }
    return list;
}
