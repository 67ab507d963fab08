#include "win/ToolTip.h"

#include <commctrl.h>

namespace {

TOOLINFOW ToolOf(HWND dialog, HWND tool, const std::u16string& text) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = dialog;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(text.c_str()));
    return info;
}

} // namespace

void CToolTip::Create(HWND dialog, HWND tool) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    m_tool = tool;
    m_tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!m_tip) {
        return;
    }
    const std::u16string empty;
    TOOLINFOW info = ToolOf(dialog, tool, empty);
    SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // A long name wraps in the tip instead of running off the screen.
    SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, 600);
}

void CToolTip::SetText(const std::u16string& text) {
    if (!m_tip) {
        return;
    }
    TOOLINFOW info = ToolOf(GetParent(m_tool), m_tool, text);
    SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
