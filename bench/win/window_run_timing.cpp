// Measures a long run through the window: Tallo.exe started as its own
// process hashes many small files sent by WM_COPYDATA, while this program
// times the run and how quickly the window answers during it.
// Usage: window_run_timing [FILE_COUNT] (run from the folder of Tallo.exe)
#include "WindowProbe.h"
#include "res/resource.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr DWORD FILE_PAUSE_MS = 50;

std::wstring CreateFiles(int count) {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring folder =
        std::wstring(temp) + L"tallo-timing-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring list;
    const std::string content(64, 'x');
    for (int i = 0; i < count; ++i) {
        const std::wstring path = folder + L"\\file" + std::to_wstring(i) + L".txt";
        const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written,
                  nullptr);
        list += L"\"" + path + L"\" ";
    }
    return list;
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

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? _wtoi(argv[1]) : 3000;
    const std::wstring list = CreateFiles(count);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    wchar_t commandLine[] = L"Tallo.exe";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start Tallo.exe\n");
        return 1;
    }
    const UniqueHandle processHandle(process.hProcess);
    CloseHandle(process.hThread);
    HWND dialog = nullptr;
    WindowProbe::WaitUntil(
        [&] { return (dialog = WindowProbe::FindDialogOfProcess(process.dwProcessId)) != nullptr; },
        60000);
    if (!dialog) {
        return 1;
    }

    std::atomic<bool> running{true};
    std::vector<double> answers;
    std::thread sampler([&] {
        while (running) {
            LARGE_INTEGER before;
            LARGE_INTEGER after;
            QueryPerformanceCounter(&before);
            DWORD_PTR result = 0;
            SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            QueryPerformanceCounter(&after);
            answers.push_back(Seconds(before, after) * 1000);
            Sleep(50);
        }
    });

    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    const std::u16string text(list.begin(), list.end());
    WindowProbe::SendFiles(dialog, text);
    const bool finished = WindowProbe::WaitUntil([&] { return WindowProbe::IsRunFinished(dialog); },
                                                 static_cast<DWORD>(count) * 1000);
    QueryPerformanceCounter(&end);
    running = false;
    sampler.join();

    const double wall = Seconds(start, end);
    const double floor = count * FILE_PAUSE_MS / 1000.0;
    std::printf("files: %d, finished: %s\n", count, finished ? "yes" : "no");
    std::printf("wall time: %.2f s, floor %d x %lu ms = %.2f s, overhead %.2f s (%.1f%%)\n", wall,
                count, static_cast<unsigned long>(FILE_PAUSE_MS), floor, wall - floor,
                100 * (wall - floor) / floor);
    std::printf("window answers (WM_NULL round trip, %zu samples): median %.2f ms, p95 %.2f ms, "
                "p99 %.2f ms, max %.2f ms\n",
                answers.size(), Percentile(answers, 0.5), Percentile(answers, 0.95),
                Percentile(answers, 0.99), Percentile(answers, 1.0));
    std::printf(
        "window shows: time \"%ls\", speed \"%ls\"\n",
        reinterpret_cast<const wchar_t*>(WindowProbe::ItemText(dialog, IDC_TIME_VALUE).c_str()),
        reinterpret_cast<const wchar_t*>(WindowProbe::ItemText(dialog, IDC_SPEED).c_str()));
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    WaitForSingleObject(processHandle.get(), 60000);
    return finished ? 0 : 1;
}
