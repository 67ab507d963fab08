/*
 * Sends real keyboard and mouse input through SendInput, which goes to whatever window is in front
 * or under the pointer, not to a window of the caller's choice. Both senders therefore bring the
 * target's top-level window forward first, send their events in one batch, and then call Settle()
 * so that the dialog has handled them on return.
 */
#include "UserInput.h"

#include "DialogDriving.h"
#include "WindowProbe.h"

#include <vector>

namespace {

constexpr DWORD FRONT_TIMEOUT_MS = 10000;

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Windows of other programs on the same display may have taken the
// foreground since: the input goes to this program's window again.
void FrontForInput(HWND window) {
    const HWND root = GetAncestor(window, GA_ROOT);
    if (root && GetForegroundWindow() != root) {
        BringToFront(root);
    }
}

} // namespace

bool BringToFront(HWND dialog) {
    SetForegroundWindow(dialog);
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return WindowProbe::WaitUntil([&] { return GetForegroundWindow() == dialog; },
                                  FRONT_TIMEOUT_MS);
}

void PressKeys(HWND dialog, std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        inputs.push_back(KeyInput(key, false));
    }
    // Released in reverse order, so a modifier given first stays down around the keys after it.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        inputs.push_back(KeyInput(*key, true));
    }
    const HWND focus = FocusOf(dialog);
    FrontForInput(focus ? focus : dialog);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle(dialog);
}

HWND FocusOf(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

// The move and the click go in one batch, so that nothing moves the pointer
// in between.
void ClickMiddleOf(HWND dialog, HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    const POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    FrontForInput(control);
    // Waits until the control itself lies under the point; a window still covering it would take
    // the click.
    WindowProbe::WaitUntil([&] { return WindowFromPoint(middle) == control; }, FRONT_TIMEOUT_MS);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        // Absolute coordinates divide the screen into 65536 steps; adding half the width rounds to
        // the nearest. On a screen 1920 wide, x 200 gives 6827 instead of 6826.
        input.mi.dx = (middle.x * 65536 + width / 2) / width;
        input.mi.dy = (middle.y * 65536 + height / 2) / height;
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, inputs, sizeof(INPUT));
    Settle(dialog);
}
