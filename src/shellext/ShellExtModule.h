#pragma once
#include <windows.h>

#include <string>

// The library's own module and the counts that say whether Explorer may
// unload it: live objects (handlers and class factories) and server locks.
namespace ShellExtModule {

HMODULE Handle();
// The library's full path, however long; empty when it cannot be read.
std::u16string Path();
void ObjectCreated();
void ObjectDestroyed();
void Lock();
void Unlock();
bool CanUnload();

} // namespace ShellExtModule
