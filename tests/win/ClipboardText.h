#pragma once
#include <optional>
#include <string>

// The clipboard's Unicode text, or nullopt when it holds none or cannot be opened.
std::optional<std::u16string> ClipboardText();
