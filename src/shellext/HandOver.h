#pragma once
#include <string>
#include <vector>

// Each path in double quotes, separated by single spaces: the argument text
// the main window takes by WM_COPYDATA.
std::u16string BuildArgumentText(const std::vector<std::u16string>& paths);

enum class HandOverResult { Delivered, NotStarted, NotAnswering };

// Starts the program without file arguments, waits a bounded time for its
// main window and sends it the whole selection in one WM_COPYDATA.
HandOverResult HandSelectionToProgram(const std::u16string& programPath,
                                      const std::vector<std::u16string>& paths);
