#pragma once
#include <string>

// Puts the text on the clipboard as Unicode text. A clipboard that cannot be
// opened is not reported: the copy simply does not happen.
void CopyTextToClipboard(const std::u16string& text);
