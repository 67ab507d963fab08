#pragma once
#include <cstdint>

// The kinds of list the main window takes by WM_COPYDATA, in dwData: paths
// to hash (0, as any sender may send them), checksum lists to check or files
// to compare (values of our own, 'TALC' and 'TALD', that no other sender
// means by chance).
constexpr uintptr_t COPYDATA_HASH_FILES = 0;
constexpr uintptr_t COPYDATA_CHECK_LISTS = 0x54414C43;
constexpr uintptr_t COPYDATA_COMPARE_FILES = 0x54414C44;
