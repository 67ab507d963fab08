#pragma once
#include "engine/FileHashResult.h"

#include <string>

// A failed record's message in the interface language. The system's causes
// keep the record's fixed text; "not a file" is Tallo's own refusal and is
// worded by the string tables.
std::u16string ErrorText(const FileHashResult& record);
