#pragma once

// The full value of the progress bar's range and of the taskbar button's
// progress: the worker counts to 100 percent, which shows as full as well.
constexpr int PROGRESS_BAR_FULL = 99;
