#pragma once
#include <windows.h>

#include <shellapi.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The paths of a drop list (a DROPFILES block of the given size), in order,
// read in one pass up to the empty entry that ends the list, at most `limit`
// of them. A wide list is taken as it is, an ANSI one converted from the ANSI
// code page. An entry the block's end cuts off is left out: a path cut short
// could name another file.
std::vector<std::u16string> ReadDropList(const void* block, size_t size, size_t limit = SIZE_MAX);

// Reads a drop list the same way, handing each path to `visit` until it
// returns false.
using DropListVisitor = std::function<bool(std::u16string path)>;
void VisitDropList(const void* block, size_t size, const DropListVisitor& visit);

// Every path of a drop list (CF_HDROP). The list stays the caller's to
// release.
std::vector<std::u16string> DroppedPaths(HDROP drop);
