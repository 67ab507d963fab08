#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Everything below a key as sorted lines: "path" for each key and
// "path: name = text" for each string value ("@" names the default value),
// so a test can compare a whole tree with a literal list.
std::vector<std::u16string> RegistryTree(HKEY root);
