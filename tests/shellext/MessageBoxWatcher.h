#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Watches this process for message boxes while it makes a call that may show
// one, on the calling thread or on one of the library's: each box is read and
// answered with OK, so the call or the thread can go on.
class MessageBoxWatcher {
  public:
    struct Box {
        std::u16string caption;
        std::u16string text;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    // Ends the watch; the boxes shown, in order.
    std::vector<Box> Stop();

  private:
    void Watch();

    std::atomic<bool> m_stop{false};
    std::vector<Box> m_boxes;
    std::thread m_watcher;
};
