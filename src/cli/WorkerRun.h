#pragma once
#include "engine/FileHashResult.h"

#include <list>
#include <string>
#include <vector>

class UIBridgeBase;

// Runs the window's worker over the paths on the calling thread, reporting
// through `bridge`, and returns the run's records in path order. No bridge
// of the command line shows the run's progress, so it measures no file first.
// `digests` as the job's.
std::list<FileHashResult> RunWorker(UIBridgeBase& bridge, std::vector<std::u16string> paths,
                                    bool upperCase, bool digestHelper,
                                    std::vector<AlgorithmSet> digests = {});
