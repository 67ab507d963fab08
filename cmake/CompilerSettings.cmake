# Warnings high and equal on both compilers; the Windows build links
# statically so the .exe runs on its own.
add_compile_options(-Wall -Wextra -Wpedantic)
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                            _WIN32_WINNT=0x0A00 WINVER=0x0A00)
    # Programs with a wide entry point (wmain, wWinMain) add -municode themselves.
    add_link_options(-static -static-libgcc -static-libstdc++)
    # No link time in the PE headers: a release built twice is byte for byte the same.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
