#pragma once
#include "engine/FileHashResult.h"

#include <list>
#include <string>
#include <vector>

class UIBridgeBase;

// Runs the window's worker over the paths on the calling thread, reporting
// through `bridge`, and returns the run's records in path order.
std::list<FileHashResult> RunWorker(UIBridgeBase& bridge, std::vector<std::u16string> paths,
                                    bool upperCase, bool digestHelper);
