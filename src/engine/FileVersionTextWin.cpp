#include "engine/FileVersion.h"
#include "platform/InputFile.h"
#include "platform/win/WideText.h"

#include <windows.h>

#include <cstring>
#include <vector>

std::u16string GetFileVersionText(const std::u16string& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(Wide(path), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(Wide(path), 0, size, block.data())) {
        return {};
    }
    void* value = nullptr;
    UINT length = 0;
    VS_FIXEDFILEINFO info{};
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof info) {
        return {};
    }
    std::memcpy(&info, value, sizeof info);
    if (info.dwSignature != VS_FFI_SIGNATURE) {
        return {};
    }
    return FormatFileVersion({HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                              HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS)});
}
