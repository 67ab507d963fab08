// Stands in for a version.dll someone planted beside Tallo.exe: loaded, it
// leaves a marker file beside itself. It exports what a version reader calls
// (planted_version.def), each failing, so a program that imports it starts.
#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) {
        return TRUE;
    }
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(instance, path, MAX_PATH);
    std::wstring marker(path);
    marker.replace(marker.rfind(L'\\') + 1, std::wstring::npos, L"planted-library-loaded");
    CloseHandle(CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    return TRUE;
}

extern "C" DWORD WINAPI PlantedInfoSize(const wchar_t*, DWORD*) {
    return 0;
}

extern "C" BOOL WINAPI PlantedInfo(const wchar_t*, DWORD, DWORD, void*) {
    return FALSE;
}

extern "C" BOOL WINAPI PlantedQueryValue(const void*, const wchar_t*, void**, UINT*) {
    return FALSE;
}
