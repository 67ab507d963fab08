#pragma once
#include <optional>
#include <string>

// Puts the text on the clipboard as Unicode text. A clipboard that cannot be
// opened is not reported: the copy simply does not happen.
void CopyTextToClipboard(const std::u16string& text);

// The clipboard's Unicode text up to its first NUL and never beyond its
// memory; none when it holds no text or cannot be opened.
std::optional<std::u16string> ClipboardUnicodeText();
