#pragma once

// The class's registration in the machine's classes: "CLSID\{...}" with a
// readable name and its InprocServer32 key naming this library's own path,
// apartment-threaded. Writing it fails as a whole when any key or value is
// refused (what was written is taken back); removing it succeeds when it is
// already gone.
bool RegisterServer();
bool UnregisterServer();
