/*
 * Upper-cases and trims the text, then compares all that is left, so " amd64 " matches and
 * "AMD64X" does not.
 */
#include "shell/ProcessorArchitectureName.h"

#include "engine/TextHelpers.h"
#include "strings/AsciiCase.h"

bool IsAmd64ArchitectureName(const std::u16string& architecture) {
    const std::u16string name = AsciiUpperCopy(architecture);
    return TrimLeft(TrimRight(name, WHITESPACE_CHARS_W), WHITESPACE_CHARS_W) == u"AMD64";
}
