/*
 * Takes the place of the user interface in tests of the hashing worker. Each override turns its
 * call into a line of text, and those that receive a record first pass through Check, which
 * compares the record's state. Record then appends the line under a mutex, samples the job's
 * running flag and runs the test's hook, in that order. Tests read copies of the list, so they can
 * look while the worker is still adding to it.
 */
#pragma once
#include "engine/HashJob.h"
#include "engine/UIBridgeBase.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Records every bridge call as a line such as "UpdateFileProgress 37", and
// lets a test act at a chosen call (to request a stop, say).
class RecordingBridge : public UIBridgeBase {
  public:
    // The job is kept by reference and must outlive the bridge.
    explicit RecordingBridge(HashJob& job, int progressMax = 100)
        : m_job(job), m_progressMax(progressMax) {}

    // Runs on the calling thread once the call is listed. No lock guards it, so set it before the
    // worker starts.
    std::function<void(const std::string& call)> onCall;
    bool runningAtLastCall = false;

    std::vector<std::string> Calls() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // The calls without GetProgressMax, which the worker asks once per read.
    std::vector<std::string> Announcements() const {
        std::vector<std::string> out;
        for (const auto& c : Calls()) {
            if (c != "GetProgressMax") {
                out.push_back(c);
            }
        }
        return out;
    }
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : Calls()) {
            // Compares the whole line, so "UpdateFileProgress" does not count "UpdateFileProgress
            // 37".
            n += c == call;
        }
        return n;
    }

    void Lock() override { Record("Lock"); }
    void Unlock() override { Record("Unlock"); }
    void CalcPreparing() override { Record("CalcPreparing"); }
    void CalcPrepared() override { Record("CalcPrepared"); }
    void CalcStopped() override { Record("CalcStopped"); }
    void CalcFinished() override { Record("CalcFinished"); }
    void ShowFileName(const FileHashResult& r) override {
        Check(r, ResultState::Named, "ShowFileName");
    }
    void ShowFileMeta(const FileHashResult& r) override {
        Check(r, ResultState::MetaReady, "ShowFileMeta");
    }
    void ShowFileHash(const FileHashResult& r, bool upper) override {
        // The case flag becomes part of the line, so a test can check it too.
        Check(r, ResultState::Hashed, upper ? "ShowFileHash upper" : "ShowFileHash lower");
    }
    void ShowFileError(const FileHashResult& r) override {
        Check(r, ResultState::OpenFailed, "ShowFileError");
    }
    int GetProgressMax() override {
        Record("GetProgressMax");
        return m_progressMax;
    }
    void UpdateFileProgress(int v) override { Record("UpdateFileProgress " + std::to_string(v)); }
    void UpdateTotalProgress(int v) override { Record("UpdateTotalProgress " + std::to_string(v)); }
    void FileReadFinished() override { Record("FileReadFinished"); }
    void FileFinished() override { Record("FileFinished"); }

  private:
    // A record handed over in the wrong state shows up in the call list.
    void Check(const FileHashResult& r, ResultState expected, const std::string& call) {
        // A mismatch gives "ShowFileMeta (wrong state)", which an exact comparison of the list
        // then catches.
        Record(r.state == expected ? call : call + " (wrong state)");
    }
    void Record(const std::string& call) {
        {
            // The lock ends with this block, before the hook runs: a hook that asks for Calls()
            // would otherwise lock the same mutex twice.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(call);
        }
        runningAtLastCall = m_job.running;
        if (onCall) {
            onCall(call);
        }
    }

    HashJob& m_job;
    int m_progressMax;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};
