#pragma once
#include <cstdint>

// 1 when the process runs without the rights an elevation would give, else 0.
int32_t NeedsElevation();
