#include "shellext/ShellExtModule.h"

#include <atomic>

namespace {

HMODULE g_module = nullptr;
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

} // namespace

namespace ShellExtModule {

HMODULE Handle() {
    return g_module;
}

std::u16string Path() {
    std::u16string path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(g_module, reinterpret_cast<wchar_t*>(path.data()),
                                                static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void ObjectCreated() {
    ++g_objects;
}

void ObjectDestroyed() {
    --g_objects;
}

void Lock() {
    ++g_locks;
}

void Unlock() {
    --g_locks;
}

bool CanUnload() {
    return g_objects == 0 && g_locks == 0;
}

} // namespace ShellExtModule

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        // DllMain does nothing for threads, so their attach and detach notices are switched off.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
