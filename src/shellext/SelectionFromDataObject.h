#pragma once
#include <objidl.h>

#include <memory>
#include <vector>

// A selection as the data object gives it: its CF_HDROP list (a DROPFILES
// block) copied whole, to be read later, on another thread, when the data
// object may be gone. Shared, as the hand-over takes it along.
using Selection = std::shared_ptr<const std::vector<char>>;

// Null when the data object has no CF_HDROP list.
Selection SelectionFromDataObject(IDataObject* data);
