#pragma once
#include "view/HashTextBuffer.h"

#include <string>
#include <vector>

// Whether a word starts with "http://" or "mailto:", ignoring case.
bool IsLinkWord(const std::u16string& word);

// The link words among the characters [firstChar, lastChar] of a text; words
// end at a blank, CR, LF, TAB or the end of the text. A word still open after
// lastChar is not examined.
std::vector<LinkRange> FindLinkWords(const std::u16string& text, int firstChar, int lastChar);
