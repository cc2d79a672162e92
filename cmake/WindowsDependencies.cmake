# The libraries of the Windows build: SDL2, SDL2_mixer and GLEW cross-built as
# static libraries by scripts/build-windows.sh, so that vortle.exe is one file
# that needs no DLL of ours nor of the compiler's.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(GLEW REQUIRED CONFIG)

set(VORTLE_SDL SDL2::SDL2-static)
set(VORTLE_MIXER SDL2_mixer::SDL2_mixer-static)
set(VORTLE_GLEW GLEW::glew_s)
set(VORTLE_GL opengl32)
# SHGetKnownFolderPath and CoTaskMemFree, for the installed game's folder.
set(VORTLE_WINDOWS_LIBS shell32 ole32)

# The C and C++ runtimes, winpthread and libssp (the stack protector and
# _FORTIFY_SOURCE need it) linked in as well.
add_link_options(-static)

# The manifest (DPI awareness, no elevation, UTF-8 file names) and version.
set(VORTLE_WINDOWS_VERSION "${PROJECT_VERSION}.0")
string(REPLACE "." "," VORTLE_WINDOWS_VERSION_COMMAS "${VORTLE_WINDOWS_VERSION}")
set(VORTLE_WINDOWS_MANIFEST ${CMAKE_BINARY_DIR}/vortle.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/vortle.manifest.in ${VORTLE_WINDOWS_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/vortle.rc.in ${CMAKE_BINARY_DIR}/vortle.rc @ONLY)
set(VORTLE_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/vortle.rc)

# Where scripts/build-windows.sh put the licences of the libraries linked in;
# scripts/pack-windows.sh ships them.
set(VORTLE_WINDOWS_LICENCES "" CACHE PATH "Licence texts of the libraries built into vortle.exe")
