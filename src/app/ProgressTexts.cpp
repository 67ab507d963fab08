#include "app/ProgressTexts.h"

#include "platform/TextConversion.h"

#include <cstdio>

std::u16string FormatElapsedText(float elapsed, const std::u16string& secondText) {
    return AnsiToWide(std::to_string(static_cast<int>(elapsed)) + " ") + secondText;
}

// The division is done in single precision and the unit steps by 1024 only
// while the quotient stays above 1.
std::u16string FormatAverageSpeed(uint64_t bytes, float elapsed) {
    if (!(static_cast<double>(elapsed) > 0.1)) {
        return {};
    }
    double value = static_cast<double>(static_cast<float>(bytes) / elapsed);
    const char* unit = "B/s";
    if (value / 1024 > 1) {
        value /= 1024;
        unit = "KB/s";
        if (value / 1024 > 1) {
            value /= 1024;
            unit = "MB/s";
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%4.2f %s", value, unit);
    return AnsiToWide(text);
}
