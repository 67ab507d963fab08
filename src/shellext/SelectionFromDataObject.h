#pragma once
#include <objidl.h>

#include <string>
#include <vector>

// The file-system paths of a selection, from the data object's CF_HDROP list;
// empty when it has none. Paths of any length are taken whole.
std::vector<std::u16string> SelectionFromDataObject(IDataObject* data);
