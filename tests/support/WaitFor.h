#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

// Spins until another thread makes `condition` true. A fault that never does
// fails the test after `limit` instead of hanging the suite; the caller goes
// on, so a held thread is let go and joined.
inline bool WaitFor(const std::function<bool()>& condition, const char* what,
                    std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "waited " << limit.count() << " s for " << what;
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}
