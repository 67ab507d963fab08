/*
 * Reads a path's last write time as seconds since 1970 and formats such seconds as local time.
 * Reading expands the path to a full one, takes its attributes and turns FILETIME ticks into
 * seconds; formatting goes back through ticks to UTC and then to the zone's time. A failed step
 * gives false or empty text.
 */
#include "platform/InputFile.h"
#include "platform/win/WideText.h"

#include <windows.h>

#include <cstdio>
#include <limits>

namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
// 100-nanosecond ticks from 1601-01-01 to 1970-01-01, both UTC.
constexpr int64_t TICKS_TO_1970 = 116'444'736'000'000'000;
// The earliest second a FILETIME can hold, -11,644,473,600, which FileTimeOf turns into tick 0.
constexpr int64_t MIN_SECONDS = -TICKS_TO_1970 / TICKS_PER_SECOND;
constexpr int64_t MAX_SECONDS =
    (std::numeric_limits<int64_t>::max() - TICKS_TO_1970) / TICKS_PER_SECOND;

uint64_t TicksOf(const FILETIME& time) {
    return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

// Fractions are dropped towards the earlier second, before 1970 too.
bool SecondsSince1970(const FILETIME& time, int64_t& seconds) {
    const uint64_t ticks = TicksOf(time);
    if (ticks > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return false;
    }
    const int64_t since = static_cast<int64_t>(ticks) - TICKS_TO_1970;
    // Division rounds towards zero, so a negative remainder takes one more off: -15,000,000 ticks
    // divide to -1 and become -2, while -20,000,000 stay at -2.
    seconds = since / TICKS_PER_SECOND - (since % TICKS_PER_SECOND < 0 ? 1 : 0);
    return true;
}

bool FileTimeOf(int64_t seconds, FILETIME& time) {
    // Checked before the arithmetic below, because the product and the sum would overflow a signed
    // 64-bit value outside these limits.
    if (seconds < MIN_SECONDS || seconds > MAX_SECONDS) {
        return false;
    }
    const auto ticks = static_cast<uint64_t>(seconds * TICKS_PER_SECOND + TICKS_TO_1970);
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return true;
}

// The zone's rules for the year in question, not only this year's.
bool ToLocalTime(const SYSTEMTIME& utc, SYSTEMTIME& local) {
    TIME_ZONE_INFORMATION zone{};
    return GetTimeZoneInformationForYear(utc.wYear, nullptr, &zone) &&
           SystemTimeToTzSpecificLocalTime(&zone, &utc, &local);
}

std::wstring FullPathOf(const std::u16string& path) {
    // Without a buffer the size returned includes the terminating NUL; the second call returns the
    // length without it. For C:\a that is 5, then 4.
    const DWORD needed = GetFullPathNameW(Wide(path), 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(Wide(path), needed, full.data(), nullptr);
    // A result not below the buffer's size means the path no longer fits, as when the current
    // directory changed between the calls.
    if (length == 0 || length >= needed) {
        return {};
    }
    full.resize(length);
    return full;
}

} // namespace

bool InputFile::GetModifiedTime(const std::u16string& path, int64_t& time) {
    if (path.size() >= MAX_INPUT_PATH) {
        return false;
    }
    const std::wstring full = FullPathOf(path);
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (full.empty() || !GetFileAttributesExW(full.c_str(), GetFileExInfoStandard, &attributes)) {
        return false;
    }
    return SecondsSince1970(attributes.ftLastWriteTime, time);
}

// On Windows the time is the path's, read by name from its attributes.
bool InputFile::GetModifiedTime(int64_t& time) const {
    return GetModifiedTime(m_path, time);
}

std::u16string FormatModifiedTime(int64_t time) {
    FILETIME fileTime{};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeOf(time, fileTime) || !FileTimeToSystemTime(&fileTime, &utc) ||
        !ToLocalTime(utc, local)) {
        return {};
    }
    char text[128];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.wYear,
                                     local.wMonth, local.wDay, local.wHour, local.wMinute);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof text) {
        return {};
    }
    return std::u16string(text, text + length);
}
