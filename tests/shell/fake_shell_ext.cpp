// Stands in for the product's Explorer extension library: its self-
// registration writes and removes its class key in the machine's classes, which
// the tests redirect to a scratch key. Built once failing, once succeeding.
#include <windows.h>

namespace {

constexpr wchar_t CLASS_KEY[] = L"Software\\Classes\\CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}";

} // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
#ifdef FAKE_SHELL_EXT_FAILS
    return E_FAIL;
#else
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, CLASS_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return E_FAIL;
    }
    RegCloseKey(key);
    return S_OK;
#endif
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
    return RegDeleteTreeW(HKEY_LOCAL_MACHINE, CLASS_KEY) == ERROR_SUCCESS ? S_OK : E_FAIL;
}
