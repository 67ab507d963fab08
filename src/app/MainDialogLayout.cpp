// How the main window's controls follow its edges when it is resized: the
// view grows, the buttons keep their places at the right and the bottom.
#include "app/MainDialog.h"
#include "res/resource.h"

namespace {

using Anchor = CAnchoredLayout::Anchor;

constexpr unsigned AT_BOTTOM_RIGHT = Anchor::FollowRight | Anchor::FollowBottom;
constexpr unsigned ACROSS_THE_BOTTOM = Anchor::FollowBottom | Anchor::StretchRight;

constexpr struct {
    int id;
    unsigned anchors;
} ANCHORS[] = {
    {IDC_RESULT_VIEW, Anchor::StretchRight | Anchor::StretchDown},
    {IDC_PROGRESS, ACROSS_THE_BOTTOM},
    {IDC_OPEN, AT_BOTTOM_RIGHT},
    {IDC_UPPER_LABEL, Anchor::FollowBottom},
    {IDC_UPPERCASE, Anchor::FollowBottom},
    {IDC_TIME_TITLE, Anchor::FollowBottom},
    {IDC_TIME_VALUE, Anchor::FollowBottom},
    {IDC_SPEED, Anchor::FollowBottom},
    {IDC_COPY, AT_BOTTOM_RIGHT},
    {IDC_CLEAR, AT_BOTTOM_RIGHT},
    {IDC_VERIFY, AT_BOTTOM_RIGHT},
    {IDC_BOTTOM_SEPARATOR, ACROSS_THE_BOTTOM},
    {IDC_ABOUT, Anchor::FollowBottom},
    {IDC_CONTEXT_MENU, Anchor::FollowBottom},
    {IDC_EXIT, AT_BOTTOM_RIGHT},
    {IDC_CONTEXT_STATUS, ACROSS_THE_BOTTOM},
};

} // namespace

void MainDialog::CaptureLayout() {
    m_layout.Capture(m_hWnd);
    for (const auto& control : ANCHORS) {
        m_layout.Add(Item(control.id), control.anchors);
    }
}

void MainDialog::OnGetMinMaxInfo(MINMAXINFO& limits) const {
    if (m_layout.IsCaptured()) {
        limits.ptMinTrackSize = m_layout.MinimumWindowSize();
    }
}
