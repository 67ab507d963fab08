#pragma once
#include <cstdint>
#include <string>

// "<whole seconds> <secondText>", the seconds truncated toward zero.
std::u16string FormatElapsedText(float elapsed, const std::u16string& secondText);

// The average speed of a finished run, "%4.2f " and B/s, KB/s or MB/s, or
// empty when the run lasted no more than 0.1 s.
std::u16string FormatAverageSpeed(uint64_t bytes, float elapsed);
