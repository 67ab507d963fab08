#pragma once

// What the worker tells the window, through the bridge, about a run.
enum class WorkerNotice : int {
    Started,
    Finished,
    Stopped,
    TextChanged,
    TotalProgress, // with the progress in percent, or -1
};
