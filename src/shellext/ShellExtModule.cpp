/*
 * Keeps the library's module handle and two atomic counts. CanUnload says yes while both are zero,
 * so each increment needs its matching decrement.
 */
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
