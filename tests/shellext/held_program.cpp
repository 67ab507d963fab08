// Stands in for a Tallo.exe that the test holds: it waits until the test sets
// the event named by TALLO_TEST_START_EVENT, then shows a dialog window that
// takes a list by WM_COPYDATA, as Tallo's main window does, and writes to the
// file named by TALLO_TEST_RECEIVED_LIST the show command it was started
// with, a line break and the list, in UTF-16. When TALLO_TEST_ANSWER_EVENT
// names an event, the window stops answering on taking the list until the
// test sets that event too, as a busy window would.
#include <windows.h>

#include <string>

namespace {

std::wstring Variable(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    GetEnvironmentVariableW(name, value, MAX_PATH);
    return value;
}

int g_show = 0;

// Held as long as a test could take, so that a test that fails leaves no
// program behind.
constexpr DWORD HOLD_LIMIT_MS = 300000;

void WaitForEvent(const wchar_t* variable) {
    if (const HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, Variable(variable).c_str())) {
        WaitForSingleObject(event, HOLD_LIMIT_MS);
        CloseHandle(event);
    }
}

void WriteReceived(const wchar_t* list) {
    const std::wstring text = std::to_wstring(g_show) + L"\n" + list;
    const HANDLE file = CreateFileW(Variable(L"TALLO_TEST_RECEIVED_LIST").c_str(), GENERIC_WRITE, 0,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
              nullptr);
    CloseHandle(file);
}

// Ends once the list has been answered for.
constexpr UINT WM_LIST_TAKEN = WM_APP;

INT_PTR CALLBACK TakeList(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COPYDATA:
        WaitForEvent(L"TALLO_TEST_ANSWER_EVENT");
        WriteReceived(
            static_cast<const wchar_t*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        PostMessageW(dialog, WM_LIST_TAKEN, 0, 0);
        return TRUE;
    case WM_LIST_TAKEN:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    g_show = show;
    const HANDLE start =
        OpenEventW(SYNCHRONIZE, FALSE, Variable(L"TALLO_TEST_START_EVENT").c_str());
    if (start == nullptr || WaitForSingleObject(start, HOLD_LIMIT_MS) != WAIT_OBJECT_0) {
        return 1;
    }
    // A template with no controls: the menu, class and title words are 0.
    struct alignas(4) {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } window{{WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 0, 160, 40}, 0, 0, 0};
    return static_cast<int>(
        DialogBoxIndirectParamW(instance, &window.header, nullptr, &TakeList, 0));
}
