# Cross-building for 64-bit Windows with Debian's mingw-w64, posix threads
# (std::thread and friends need them). scripts/build-windows.sh passes the
# dependencies' prefix as CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORTLE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORTLE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORTLE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORTLE_MINGW_TRIPLE}-windres)

# Headers and libraries come from the cross prefixes only, never the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VORTLE_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
