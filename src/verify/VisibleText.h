#pragma once
#include <string>
#include <string_view>

// Text from outside as the view can show it whole: a NUL would cut the
// control's text there, and other C0 control characters (and DEL) would
// break or hide it, so each becomes "\xNN". A tab only spaces words apart
// (minisign's own trusted comment holds two), so it is shown as a blank.
std::u16string VisibleText(std::u16string_view text);
