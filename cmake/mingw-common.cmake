# Shared by the mingw-w64 toolchain files, which set NUR_MINGW_TRIPLET first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${NUR_MINGW_TRIPLET})

# The POSIX thread model gives the complete C++ standard library (threads, mutexes).
set(CMAKE_C_COMPILER ${NUR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${NUR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NUR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained exe: the C, C++ and thread runtimes are linked in, no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
