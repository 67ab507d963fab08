#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Watches a thread for message boxes while it makes a call that may show
// one: each box is read and answered with OK, so the call can return.
class MessageBoxWatcher {
  public:
    struct Box {
        std::u16string caption;
        std::u16string text;
    };

    explicit MessageBoxWatcher(DWORD threadId);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    // Ends the watch; the boxes the thread showed, in order.
    std::vector<Box> Stop();

  private:
    void Watch();

    DWORD m_threadId;
    std::atomic<bool> m_stop{false};
    std::vector<Box> m_boxes;
    std::thread m_watcher;
};
