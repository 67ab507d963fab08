// Measures a long run through the window: Tallo.exe started as its own
// process hashes many small files sent by WM_COPYDATA, while this program
// times the run, the window process's processor time and peak memory, how
// quickly the window answers during it, and then how quickly the view of all
// its blocks scrolls and answers mouse moves, and how soon Stop ends a second
// run of the same files.
// Usage: window_run_timing [FILE_COUNT] [--unpaused] [--row] [--limit SECONDS]
//                          [--handshake] [--list]
// (run from the folder of Tallo.exe with a display)
//   --unpaused       run TalloUnpaused.exe from this program's folder: the same
//                    window without the pause before each file, so the run
//                    costs only the window's own work
//   --row            print one row of bench/window-files.sh's table
//   --limit SECONDS  stop waiting for the run's end after this long (default:
//                    one second per file), report how far it got, and close
//   --list           put a SHA256SUMS naming every file beside them, so that
//                    the window checks each against it after the blocks
//   --handshake      print "ready" before the files are sent and "measured"
//                    before the window is closed, and wait for a line on
//                    standard input after each: the window is idle then, so
//                    a caller can read the process's figures from outside
//                    (Wine's processor times of another process miss most
//                    of its work)
#include "WindowProbe.h"
#include "engine/HashJob.h"
#include "res/resource.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwchar>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr DWORD CLOSE_TIMEOUT_MS = 120000;
constexpr double MEGABYTE = 1024.0 * 1024.0;
// The wall time a paused run may take beyond its pauses.
constexpr double FLOOR_ALLOWANCE = 1.06;

struct Options {
    int count = 3000;
    bool unpaused = false;
    bool row = false;
    bool handshake = false;
    bool list = false;
    DWORD limitMs = 0;
};

Options ParseOptions(int argc, wchar_t** argv) {
    Options options;
    bool limitGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--unpaused") {
            options.unpaused = true;
        } else if (argument == L"--row") {
            options.row = true;
        } else if (argument == L"--handshake") {
            options.handshake = true;
        } else if (argument == L"--list") {
            options.list = true;
        } else if (argument == L"--limit" && i + 1 < argc) {
            options.limitMs = static_cast<DWORD>(_wtoi(argv[++i])) * 1000;
            limitGiven = true;
        } else {
            options.count = _wtoi(argv[i]);
        }
    }
    if (!limitGiven) {
        options.limitMs = static_cast<DWORD>(options.count) * 1000;
    }
    return options;
}

// Short names in a folder at the drive's root: Wine carries a WM_COPYDATA
// between processes only up to about 2 MB, and 50,000 of these make 1.6 MB of
// argument text.
std::wstring FilesFolder() {
    return L"C:\\t" + std::to_wstring(GetCurrentProcessId());
}

std::wstring FilePath(int index) {
    return FilesFolder() + L"\\" + std::to_wstring(index);
}

std::wstring ListPath() {
    return FilesFolder() + L"\\SHA256SUMS";
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// The files' names, each followed by a space; with `list`, a SHA256SUMS of them beside.
std::wstring CreateFiles(int count, bool list) {
    // sha256sum of the 64 bytes each file holds.
    constexpr char SHA256_OF_CONTENT[] =
        "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c";
    CreateDirectoryW(FilesFolder().c_str(), nullptr);
    std::wstring names;
    std::string lines;
    for (int i = 0; i < count; ++i) {
        WriteFileBytes(FilePath(i), std::string(64, 'x'));
        names += FilePath(i) + L" ";
        lines += std::string(SHA256_OF_CONTENT) + "  " + std::to_string(i) + "\n";
    }
    if (list) {
        WriteFileBytes(ListPath(), lines);
    }
    return names;
}

void RemoveFiles(int count) {
    for (int i = 0; i < count; ++i) {
        DeleteFileW(FilePath(i).c_str());
    }
    DeleteFileW(ListPath().c_str());
    RemoveDirectoryW(FilesFolder().c_str());
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// How long a call takes, in milliseconds.
template <typename Call> double MillisecondsOf(Call call) {
    LARGE_INTEGER before;
    LARGE_INTEGER after;
    QueryPerformanceCounter(&before);
    call();
    QueryPerformanceCounter(&after);
    return Seconds(before, after) * 1000;
}

// What the system counts for a process so far.
struct ProcessFigures {
    double cpuSeconds = 0; // user and kernel time
    double workingSetMb = 0;
    double peakWorkingSetMb = 0;
    double peakPagefileMb = 0;
};

double FileTimeSeconds(const FILETIME& time) {
    return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) /
           1e7;
}

ProcessFigures FiguresOf(HANDLE process) {
    ProcessFigures figures;
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        figures.cpuSeconds = FileTimeSeconds(kernel) + FileTimeSeconds(user);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
        figures.workingSetMb = static_cast<double>(memory.WorkingSetSize) / MEGABYTE;
        figures.peakWorkingSetMb = static_cast<double>(memory.PeakWorkingSetSize) / MEGABYTE;
        figures.peakPagefileMb = static_cast<double>(memory.PeakPagefileUsage) / MEGABYTE;
    }
    return figures;
}

// Round trips of WM_NULL to the window, every 50 ms, while the run lasts.
class AnswerSampler {
  public:
    explicit AnswerSampler(HWND dialog)
        : m_thread([this, dialog] {
              while (m_running) {
                  m_answersMs.push_back(MillisecondsOf([dialog] {
                      DWORD_PTR result = 0;
                      SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
                  }));
                  Sleep(50);
              }
          }) {}
    AnswerSampler(const AnswerSampler&) = delete;
    AnswerSampler& operator=(const AnswerSampler&) = delete;
    ~AnswerSampler() { Stop(); }

    const std::vector<double>& Stop() {
        m_running = false;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_answersMs;
    }

  private:
    std::atomic<bool> m_running{true};
    std::vector<double> m_answersMs;
    std::thread m_thread;
};

struct RunFigures {
    bool finished = false;
    int progressPercent = 0;
    double wallSeconds = 0;
    ProcessFigures before;
    ProcessFigures after;
    std::vector<double> answersMs;
};

RunFigures TimeRun(HWND dialog, HANDLE process, const std::wstring& list, DWORD limitMs) {
    RunFigures run;
    run.before = FiguresOf(process);
    AnswerSampler sampler(dialog);
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    WindowProbe::SendFiles(dialog, std::u16string(list.begin(), list.end()));
    run.finished =
        WindowProbe::WaitUntil([&] { return WindowProbe::IsRunFinished(dialog); }, limitMs);
    QueryPerformanceCounter(&end);
    run.answersMs = sampler.Stop();
    run.after = FiguresOf(process);
    run.progressPercent = WindowProbe::ProgressPosition(dialog);
    run.wallSeconds = Seconds(start, end);
    return run;
}

void PrintReport(const Options& options, DWORD pauseMs, const RunFigures& run, HWND dialog) {
    const double cpu = run.after.cpuSeconds - run.before.cpuSeconds;
    const double floor = options.count * pauseMs / 1000.0;
    std::printf("files: %d, pause %lu ms, finished: %s (progress %d%%)\n", options.count,
                static_cast<unsigned long>(pauseMs), run.finished ? "yes" : "no",
                run.progressPercent);
    std::printf("wall time: %.2f s, floor %d x %lu ms = %.2f s, overhead %.2f s", run.wallSeconds,
                options.count, static_cast<unsigned long>(pauseMs), floor, run.wallSeconds - floor);
    if (floor > 0) {
        std::printf(" (%.1f%%, limit %.0f%%)", 100 * (run.wallSeconds - floor) / floor,
                    100 * (FLOOR_ALLOWANCE - 1));
    }
    std::printf("\nprocessor time of the window's process during the run: %.2f s, %.2f ms per "
                "file\n",
                cpu, 1000 * cpu / options.count);
    std::printf("memory of the window's process: working set %.1f MB before the run, peak %.1f MB "
                "(%.1f KB per file), peak pagefile use %.1f MB\n",
                run.before.workingSetMb, run.after.peakWorkingSetMb,
                1024 * (run.after.peakWorkingSetMb - run.before.workingSetMb) / options.count,
                run.after.peakPagefileMb);
    std::printf("window answers (WM_NULL round trip, %zu samples): median %.2f ms, p95 %.2f ms, "
                "p99 %.2f ms, max %.2f ms\n",
                run.answersMs.size(), Percentile(run.answersMs, 0.5),
                Percentile(run.answersMs, 0.95), Percentile(run.answersMs, 0.99),
                Percentile(run.answersMs, 1.0));
    std::printf(
        "window shows: time \"%ls\", speed \"%ls\"\n",
        reinterpret_cast<const wchar_t*>(WindowProbe::ItemText(dialog, IDC_TIME_VALUE).c_str()),
        reinterpret_cast<const wchar_t*>(WindowProbe::ItemText(dialog, IDC_SPEED).c_str()));
}

// | files | pause | finished | wall s | wall ÷ floor | CPU s | CPU ms/file |
// peak working set MB | KB/file | peak pagefile MB | answers median/p99/max ms |
void PrintRow(const Options& options, DWORD pauseMs, const RunFigures& run) {
    const double cpu = run.after.cpuSeconds - run.before.cpuSeconds;
    const double floor = options.count * pauseMs / 1000.0;
    char ratio[32] = "-";
    if (floor > 0) {
        std::snprintf(ratio, sizeof ratio, "%.3f", run.wallSeconds / floor);
    }
    std::printf("| %d | %lu ms | %s | %.1f | %s | %.1f | %.2f | %.1f | %.1f | %.1f | %.1f / %.1f / "
                "%.1f |\n",
                options.count, static_cast<unsigned long>(pauseMs),
                run.finished ? "yes" : (std::to_string(run.progressPercent) + "%").c_str(),
                run.wallSeconds, ratio, cpu, 1000 * cpu / options.count, run.after.peakWorkingSetMb,
                1024 * (run.after.peakWorkingSetMb - run.before.workingSetMb) / options.count,
                run.after.peakPagefileMb, Percentile(run.answersMs, 0.5),
                Percentile(run.answersMs, 0.99), Percentile(run.answersMs, 1.0));
}

// How long the view takes to scroll and show the new place, all blocks of
// the run in it: the scroll, then an immediate paint.
double ScrollMs(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    return MillisecondsOf([&] {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(view, message, wParam, lParam, SMTO_NORMAL, 60000, &result);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    });
}

struct ViewFigures {
    double topMs = 0;
    double middleMs = 0;
    double pageDownMs = 0;
    double bottomMs = 0;
    double moveMeanMs = 0;
    double moveMaxMs = 0;
    double stopMs = -1;
};

// How long the view takes to answer a mouse move, every few pixels down the
// text area past the digests' labels: each one is hit-tested for a link.
void TimeMouseMoves(HWND view, ViewFigures& figures) {
    RECT area{};
    SendMessageW(view, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    std::vector<double> movesMs;
    for (int y = area.top + 3; y < area.bottom; y += 6) {
        movesMs.push_back(MillisecondsOf(
            [&] { SendMessageW(view, WM_MOUSEMOVE, 0, MAKELPARAM(area.left + 150, y)); }));
    }
    if (!movesMs.empty()) {
        figures.moveMeanMs = std::accumulate(movesMs.begin(), movesMs.end(), 0.0) /
                             static_cast<double>(movesMs.size());
        figures.moveMaxMs = *std::max_element(movesMs.begin(), movesMs.end());
    }
}

// Scrolls the finished run's view, then sends its files again and presses
// Stop a second into that run: the time until the window is idle.
ViewFigures TimeView(HWND dialog, const std::wstring& list) {
    ViewFigures figures;
    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    const auto lines = static_cast<LPARAM>(SendMessageW(view, EM_GETLINECOUNT, 0, 0));
    figures.topMs = ScrollMs(view, WM_VSCROLL, SB_TOP, 0);
    figures.middleMs = ScrollMs(view, EM_LINESCROLL, 0, lines / 2);
    figures.pageDownMs = ScrollMs(view, WM_VSCROLL, SB_PAGEDOWN, 0);
    figures.bottomMs = ScrollMs(view, WM_VSCROLL, SB_BOTTOM, 0);
    TimeMouseMoves(view, figures);

    WindowProbe::SendFiles(dialog, std::u16string(list.begin(), list.end()));
    Sleep(1000);
    if (WindowProbe::IsIdle(dialog) || WindowProbe::IsRunFinished(dialog)) {
        return figures;
    }
    bool stopped = false;
    const double stopMs = MillisecondsOf([&] {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPEN, BN_CLICKED), 0);
        stopped = WindowProbe::WaitUntil([&] { return WindowProbe::IsIdle(dialog); }, 60000);
    });
    if (stopped) {
        figures.stopMs = stopMs;
    }
    return figures;
}

// | files | scroll to top / middle / page down / bottom ms | mouse move at the bottom,
// mean / max ms | Stop ms |
void PrintViewRow(const Options& options, const ViewFigures& view) {
    char stop[32] = "not measured";
    if (view.stopMs >= 0) {
        std::snprintf(stop, sizeof stop, "%.0f", view.stopMs);
    }
    std::printf("|| %d | %.1f / %.1f / %.1f / %.1f | %.1f / %.1f | %s |\n", options.count,
                view.topMs, view.middleMs, view.pageDownMs, view.bottomMs, view.moveMeanMs,
                view.moveMaxMs, stop);
}

// Tells the caller where the run stands and waits for its line.
void Handshake(const Options& options, const char* stage) {
    if (!options.handshake) {
        return;
    }
    std::printf("%s\n", stage);
    std::fflush(stdout);
    char line[16];
    std::fgets(line, sizeof line, stdin);
}

// A run cut short by the limit is stopped by the close; one that will not end
// is ended, as nothing else would.
void Close(HWND dialog, HANDLE process) {
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, CLOSE_TIMEOUT_MS) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
    }
}

// Starts the window, times one run of the listed files and closes it; the
// exit status.
int RunAndReport(const Options& options, const std::wstring& list) {
    const DWORD pauseMs = options.unpaused ? 0 : FILE_PAUSE_MS;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The search for a bare name looks in this program's folder, then in the
    // current one.
    std::wstring commandLine = options.unpaused ? L"TalloUnpaused.exe" : L"Tallo.exe";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start %ls\n", commandLine.c_str());
        return 1;
    }
    const UniqueHandle processHandle(process.hProcess);
    CloseHandle(process.hThread);
    HWND dialog = nullptr;
    WindowProbe::WaitUntil(
        [&] { return (dialog = WindowProbe::FindDialogOfProcess(process.dwProcessId)) != nullptr; },
        60000);
    if (!dialog) {
        TerminateProcess(processHandle.get(), 1);
        return 1;
    }
    Handshake(options, "ready");
    const RunFigures run = TimeRun(dialog, processHandle.get(), list, options.limitMs);
    if (options.row) {
        PrintRow(options, pauseMs, run);
    } else {
        PrintReport(options, pauseMs, run, dialog);
    }
    std::fflush(stdout);
    Handshake(options, "measured");
    if (run.finished) {
        const ViewFigures view = TimeView(dialog, list);
        if (options.row) {
            PrintViewRow(options, view);
        } else {
            std::printf("view of %d blocks: scroll to the top %.1f ms, to the middle %.1f ms, "
                        "a page down %.1f ms, to the bottom %.1f ms; a mouse move there "
                        "%.1f ms on average, %.1f ms at most; Stop %.0f ms\n",
                        options.count, view.topMs, view.middleMs, view.pageDownMs, view.bottomMs,
                        view.moveMeanMs, view.moveMaxMs, view.stopMs);
        }
        std::fflush(stdout);
    }
    Close(dialog, processHandle.get());
    return run.finished ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const Options options = ParseOptions(argc, argv);
    const int status = RunAndReport(options, CreateFiles(options.count, options.list));
    RemoveFiles(options.count);
    return status;
}
