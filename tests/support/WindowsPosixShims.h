#pragma once
// The two POSIX calls the unit tests use for scratch folders and settings,
// for the tests cross-built for Windows (force-included there by CMake).
#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// A fresh folder from a name ending in XXXXXX, as on POSIX.
inline char* mkdtemp(char* pattern) {
  const std::size_t size = std::strlen(pattern) + 1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char* end = pattern + size - 7;
    std::memcpy(end, "XXXXXX", 6);
    if (_mktemp_s(pattern, size) != 0) return nullptr;
    if (_mkdir(pattern) == 0) return pattern;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && std::getenv(name) != nullptr) return 0;
  return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) {
  return _putenv_s(name, "") == 0 ? 0 : -1;
}
#endif
