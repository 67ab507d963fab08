#pragma once

// Where the result view goes once a new text is shown.
enum class ViewScroll {
    None,          // where the control puts it: a replaced text starts at its top
    ToEnd,         // the last line comes into view
    KeepFirstLine, // the first visible line stays the same line number
};
