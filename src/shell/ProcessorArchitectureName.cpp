#include "shell/ProcessorArchitectureName.h"

#include "engine/TextHelpers.h"

bool IsAmd64ArchitectureName(const std::u16string& architecture) {
    const std::string name = ToUpperCopy(WideToAnsi(architecture));
    return TrimLeft(TrimRight(name, WHITESPACE_CHARS), WHITESPACE_CHARS) == "AMD64";
}
