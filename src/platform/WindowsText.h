#pragma once
// The game's UTF-8 text on Windows: file names the system's wide calls take,
// and the system's own words for an error.
#ifdef _WIN32
#include <windows.h>

#include <string>

// The manifest makes narrow file names UTF-8, as the player's own folder
// names may not be ASCII.
inline std::wstring widePath(const std::string& path) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), n);
  return wide;
}

// The system's own words for an error, without the full stop and line end
// it ends them with, to sit in one line on standard error.
inline std::string reasonFor(DWORD error) {
  char text[256] = {};
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, error, 0, text, sizeof text, nullptr);
  std::string reason(text, n);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason.empty() ? "error " + std::to_string(error) : reason;
}
#endif
