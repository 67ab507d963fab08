#pragma once

// The text of a string key in the user's interface language, from the
// program's own tables, which the library registers on first use.
const char16_t* ShellExtText(const char16_t* key);
