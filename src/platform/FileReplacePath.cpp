/*
 * Appends to the whole path, so the directory stays the same: a.txt gives a.txt.tallo-new.
 */
#include "platform/FileReplace.h"

std::u16string ReplacementPath(const std::u16string& path) {
    return path + u".tallo-new";
}
