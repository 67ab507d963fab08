#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Each path in double quotes, separated by single spaces: the argument text
// the main window takes by WM_COPYDATA.
std::u16string BuildArgumentText(const std::vector<std::u16string>& paths);

// Cancelled: the user refused the consent prompt of a program marked to run
// as administrator. NotAnswering: no window came, or it refused the list.
// Busy: the window did not answer within the limit, and may still take the
// list later. Elevated: the program runs as administrator, whose window never
// receives what a lower process sends.
enum class HandOverResult { Delivered, Cancelled, NotStarted, NotAnswering, Busy, Elevated };

// Starts the program through the shell without file arguments, waits for its
// main window and sends it the whole selection in one WM_COPYDATA whose
// dwData is the kind of list. Blocks until the window has taken or refused
// the list, or one of the limits for the window to show and to answer has
// passed.
HandOverResult HandSelectionToProgram(const std::u16string& programPath,
                                      const std::vector<std::u16string>& paths, uintptr_t listKind,
                                      int show);
