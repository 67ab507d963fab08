#include "engine/FileVersion.h"
#include "platform/InputFile.h"
#include "platform/win/WideText.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// version.dll is not a known DLL: imported, it would be looked for beside the
// program first, where a planted copy could wait (in Downloads, say, and run
// with administrator rights when the program is restarted elevated). So it
// is loaded from System32 only, once.
struct VersionFunctions {
    decltype(&GetFileVersionInfoSizeW) infoSize = nullptr;
    decltype(&GetFileVersionInfoW) info = nullptr;
    decltype(&VerQueryValueW) queryValue = nullptr;
};

template <class Function> Function Export(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const VersionFunctions& Version() {
    static const VersionFunctions functions = [] {
        const HMODULE library =
            LoadLibraryExW(L"version.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (library == nullptr) {
            return VersionFunctions{};
        }
        return VersionFunctions{
            Export<decltype(&GetFileVersionInfoSizeW)>(library, "GetFileVersionInfoSizeW"),
            Export<decltype(&GetFileVersionInfoW)>(library, "GetFileVersionInfoW"),
            Export<decltype(&VerQueryValueW)>(library, "VerQueryValueW")};
    }();
    return functions;
}

} // namespace

std::u16string GetFileVersionText(const std::u16string& path) {
    const VersionFunctions& version = Version();
    if (version.infoSize == nullptr || version.info == nullptr || version.queryValue == nullptr) {
        return {};
    }
    DWORD ignored = 0;
    const DWORD size = version.infoSize(Wide(path), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<unsigned char> block(size);
    if (!version.info(Wide(path), 0, size, block.data())) {
        return {};
    }
    void* value = nullptr;
    UINT length = 0;
    VS_FIXEDFILEINFO info{};
    if (!version.queryValue(block.data(), L"\\", &value, &length) || length < sizeof info) {
        return {};
    }
    std::memcpy(&info, value, sizeof info);
    if (info.dwSignature != VS_FFI_SIGNATURE) {
        return {};
    }
    return FormatFileVersion({HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                              HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS)});
}

std::u16string GetFileVersionText(const InputFile& file) {
    return GetFileVersionText(file.Path());
}
