/*
 * Keeps a handle to the thread that called Enter, so that another thread can cancel its blocking
 * read.
 */
#include "platform/ReadingThread.h"

#include <windows.h>

ReadingThread::~ReadingThread() {
    Leave();
}

void ReadingThread::Enter() {
    HANDLE thread = nullptr;
    // GetCurrentThread's pseudo handle means the caller's thread in every
    // thread: CancelRead needs a real one.
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &thread,
                         THREAD_TERMINATE, FALSE, 0)) {
        thread = nullptr;
    }
    // The lock guards only the swap; a handle left from an earlier Enter is closed here.
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_thread != nullptr) {
        CloseHandle(m_thread);
    }
    m_thread = thread;
}

void ReadingThread::Leave() {
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_thread != nullptr) {
        CloseHandle(m_thread);
        m_thread = nullptr;
    }
}

void ReadingThread::CancelRead() {
    // Held during the cancel, so Leave cannot close the handle meanwhile.
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_thread != nullptr) {
        CancelSynchronousIo(m_thread);
    }
}
