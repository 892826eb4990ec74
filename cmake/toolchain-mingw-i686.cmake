# Cross build for Windows (i686) with mingw-w64 from a Linux machine.
set(NUR_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
