/*
 * Asks for the version with the extended record's size first and, if that is refused, again with
 * the basic size, using the same zeroed buffer.
 */
#include "platform/win/OSVersionInfo.h"

namespace {

bool QueryVersion(OSVERSIONINFOEXW& record, DWORD recordSize) {
    record.dwOSVersionInfoSize = recordSize;
    return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record)) != FALSE;
}

} // namespace

bool GetOSVersionInfo(OSVERSIONINFOEXW& record, bool& extendedObtained) {
    record = OSVERSIONINFOEXW{};
    extendedObtained = QueryVersion(record, sizeof(OSVERSIONINFOEXW));
    return extendedObtained || QueryVersion(record, sizeof(OSVERSIONINFOW));
}
