#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

// An owned kernel handle (thread, process, token, file), closed once.
struct KernelHandleCloser {
    void operator()(HANDLE handle) const noexcept {
        if (handle && handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, KernelHandleCloser>;
