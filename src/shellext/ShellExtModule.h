#pragma once
#include <windows.h>

// The library's own module and the counts that say whether Explorer may
// unload it: live objects (handlers and class factories) and server locks.
namespace ShellExtModule {

HMODULE Handle();
void ObjectCreated();
void ObjectDestroyed();
void Lock();
void Unlock();
bool CanUnload();

} // namespace ShellExtModule
