#pragma once
#include <windows.h>

// {2B1ADB34-87ED-40E4-84E2-012D298F5370}, the class the program's handler key
// names; its text form is SHELL_EXT_CLASS_ID.
inline constexpr CLSID CLSID_KELVO_SHELL_EXT = {
    0x2B1ADB34, 0x87ED, 0x40E4, {0x84, 0xE2, 0x01, 0x2D, 0x29, 0x8F, 0x53, 0x70}};
