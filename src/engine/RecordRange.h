#pragma once
#include "engine/FileHashResult.h"

#include <list>
#include <ranges>

// The records of one run: a stretch of the job's result list.
using RecordRange = std::ranges::subrange<std::list<FileHashResult>::const_iterator>;
