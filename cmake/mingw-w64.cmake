# Cross-build for 64-bit Windows with Debian's mingw-w64 in its posix threads
# variant (GoogleTest needs std::mutex, which the win32 variant lacks).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORNEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORNEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORNEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VORNEL_MINGW}-windres)
set(CMAKE_DLLTOOL ${VORNEL_MINGW}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${VORNEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The binaries carry their C and C++ run-time, so no mingw DLL has to sit
# beside them on Windows or in the Wine prefix.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Windows test programs run under Wine through our runner.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/winerun)
