#pragma once
#include "app/EnabledCommands.h"
#include "view/ViewScroll.h"

#include <cstdint>
#include <optional>
#include <string>

// The captions, check marks and enabled state that follow the window's state.
struct Controls {
    EnabledCommands enabled;
    bool running = false; // Open reads Stop
    const char16_t* clearCaptionKey = nullptr;
    bool upperCase = false;
    const char16_t* contextMenuCaptionKey = nullptr;
    bool contextMenuShield = false;
    bool operator==(const Controls&) const = default;
};

// A timer of the window: left as it is, started or stopped.
enum class TimerChange { Keep, Start, Stop };

// What the screen must show after an intent: each field set is to be applied,
// each one left empty stays as it is.
struct ScreenUpdate {
    // Publish the pending text with this scroll.
    std::optional<ViewScroll> publish;
    // Set when they changed since the last answer.
    std::optional<Controls> controls;
    // A run began or ended: the focus goes to Open, which is now Stop or Open again.
    bool focusOpen = false;
    std::optional<std::u16string> status;
    std::optional<std::u16string> elapsed;
    std::optional<std::u16string> speed;
    std::optional<int32_t> progress;
    // A run started: the taskbar button's progress begins anew.
    bool runStarted = false;
    TimerChange elapsedTimer = TimerChange::Keep;
    TimerChange delayedStartTimer = TimerChange::Keep;
    // Text for the clipboard.
    std::optional<std::u16string> clipboard;
    // Whether an intake was taken: another process is told.
    bool accepted = true;
    // A close asked for during the run is due.
    bool closeNow = false;
};
