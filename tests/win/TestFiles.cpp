/*
 * Creates a folder under the user's temporary path, writes test files into it and deletes the
 * whole tree when the object goes.
 */
#include "TestFiles.h"

#include "platform/win/WideText.h"
#include "win/KernelHandles.h"

#include <shellapi.h>

namespace {

UniqueHandle CreateNew(const std::u16string& path) {
    // Opened without sharing, and an existing file of the same name is emptied first.
    return UniqueHandle(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

} // namespace

TestFiles::TestFiles() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    // The process id keeps test programs running side by side apart, and the tick count separates
    // folders made at different times.
    const std::wstring folder = std::wstring(temp) + L"tallo-win-" +
                                std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(GetTickCount64());
    m_folder.assign(folder.begin(), folder.end());
    CreateDirectoryW(Wide(m_folder), nullptr);
}

TestFiles::~TestFiles() {
    // SHFileOperation wants a list ended by two NULs.
    std::u16string from = m_folder + u'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    // The string's own terminator follows the NUL added above and makes the second one. The
    // pointer leads into that string, which must outlive the call.
    operation.pFrom = Wide(from);
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

std::u16string TestFiles::Write(const std::u16string& name, const std::string& bytes) const {
    const std::u16string path = m_folder + u"\\" + name;
    const UniqueHandle file = CreateNew(path);
    DWORD written = 0;
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return path;
}
