/*
 * Words a file error for people: the cause picks a template, the path takes the place of its mark,
 * and the result is cut to the limit.
 */
#include "engine/FileErrorMessage.h"

#include <array>
#include <string_view>

namespace {

constexpr size_t MAX_MESSAGE_LENGTH = 1023;
constexpr std::u16string_view PATH_MARK = u"%1";
constexpr std::u16string_view UNNAMED_FILE = u"an unnamed file";

// Indexed by FileErrorCause; the texts are the same in every interface language.
constexpr std::array<std::u16string_view, 16> MESSAGE_TEMPLATES = {
    u"No error occurred.",
    u"An unknown error occurred while accessing %1.",
    u"%1 was not found.",
    u"%1 contains an incorrect path.",
    u"Could not open %1 because there are too many open files.",
    u"Access to %1 was denied.",
    u"An incorrect file handle was associated with %1.",
    u"Could not remove %1 because it is the current directory.",
    u"Could not create %1 because the directory is full.",
    u"Seek failed on %1",
    u"Encountered a hardware I/O error while accessing %1.",
    u"Encountered a sharing violation while accessing %1.",
    u"Encountered a locking violation while accessing %1.",
    u"Disk full while accessing %1.",
    u"Attempted to access %1 past its end.",
    u"%1: not a file",
};

std::u16string_view TemplateOf(FileErrorCause cause) {
    const auto index = static_cast<size_t>(cause);
    // A negative cause ends here too, since the cast makes it a huge index: -1 becomes the largest
    // size_t.
    if (index >= MESSAGE_TEMPLATES.size()) {
        return MESSAGE_TEMPLATES[static_cast<size_t>(FileErrorCause::Generic)];
    }
    return MESSAGE_TEMPLATES[index];
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Cuts to the limit without leaving half of a surrogate pair at the end.
void CutToLimit(std::u16string& text) {
    if (text.size() <= MAX_MESSAGE_LENGTH) {
        return;
    }
    text.resize(MAX_MESSAGE_LENGTH);
    // The limit may fall between the two halves of a pair; the first half is then dropped as well,
    // which leaves 1022 units.
    if (IsHighSurrogate(text.back())) {
        text.pop_back();
    }
}

} // namespace

std::u16string FileErrorMessage(FileErrorCause cause, const std::u16string& path) {
    const std::u16string_view name = path.empty() ? UNNAMED_FILE : std::u16string_view(path);
    const std::u16string_view pattern = TemplateOf(cause);
    std::u16string message;
    // The mark is looked for in the template before the path goes in, so a path that itself holds
    // "%1" is kept as it is.
    const size_t mark = pattern.find(PATH_MARK);
    // A template without a mark, such as the one for no error, is used whole and the path is left
    // out.
    if (mark == std::u16string_view::npos) {
        message = pattern;
    } else {
        message.append(pattern.substr(0, mark));
        message.append(name);
        message.append(pattern.substr(mark + PATH_MARK.size()));
    }
    // The cut takes the end: with a path of 1100 units, "Access to " keeps its 10 units, 1013 of
    // the path follow, and " was denied." is lost.
    CutToLimit(message);
    return message;
}
