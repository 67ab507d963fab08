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

// The version is read through the system's loader, which adds ".dll" to a
// name without an extension: "README" could be read as a "README.dll" beside
// it, and Wine, not finding that name, searches the whole folder for it, at a
// cost that grows with the folder. A final dot keeps the name as it is; the
// path rules drop it again when the file is opened (but not in a "\\?\"
// path, which is taken literally).
std::u16string LoaderName(const std::u16string& path) {
    const size_t nameStart = path.find_last_of(u"\\/") + 1;
    if (path.find(u'.', nameStart) != std::u16string::npos || path.starts_with(u"\\\\?\\")) {
        return path;
    }
    return path + u'.';
}

} // namespace

std::u16string GetFileVersionText(const std::u16string& filePath) {
    const std::u16string path = LoaderName(filePath);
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

// Asking the system costs about half a millisecond a file under Wine, where
// its version functions try to load the file and then read its header; most
// files hashed are not executables and need not be asked about.
std::u16string GetFileVersionText(const InputFile& file) {
    return StartsAsExecutable(file) ? GetFileVersionText(file.Path()) : std::u16string();
}
