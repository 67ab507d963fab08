#pragma once
#include <string>

// True when the registry's PROCESSOR_ARCHITECTURE text names AMD64, in any
// case and with blanks, tabs or line ends around it.
bool IsAmd64ArchitectureName(const std::u16string& architecture);
