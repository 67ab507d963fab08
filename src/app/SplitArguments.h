#pragma once
#include <string>
#include <vector>

// Splits an argument text into tokens: space-separated, double quotes group.
std::vector<std::u16string> SplitArguments(const std::u16string& text);
