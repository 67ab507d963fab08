#pragma once
#ifdef _WIN32
#include <windows.h>

#include <string>
#include <vector>

// The server end of a named pipe, with instances waiting for clients: each
// client's open takes one and succeeds, and a read from it waits for data
// that never comes.
class PipeServer {
  public:
    PipeServer(const std::u16string& name, size_t instances) {
        for (size_t i = 0; i < instances; ++i) {
            m_instances.push_back(CreateNamedPipeW(
                reinterpret_cast<const wchar_t*>(name.c_str()), PIPE_ACCESS_DUPLEX,
                PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr));
        }
    }
    ~PipeServer() {
        for (const HANDLE instance : m_instances) {
            CloseHandle(instance);
        }
    }
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    bool IsListening() const {
        for (const HANDLE instance : m_instances) {
            if (instance == INVALID_HANDLE_VALUE) {
                return false;
            }
        }
        return !m_instances.empty();
    }

  private:
    std::vector<HANDLE> m_instances;
};

// A pipe name of this process's own.
inline std::u16string PrivatePipeName(const std::u16string& stem) {
    const std::string id = std::to_string(GetCurrentProcessId());
    return u"\\\\.\\pipe\\tallo-" + stem + u"-" + std::u16string(id.begin(), id.end());
}
#endif
