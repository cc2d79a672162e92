// Attaching a windowed Windows program to the console it was started from.
#include "platform/Console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// A handle the parent gave us (a file, a pipe) is left as it is: output
// redirected with > or | must go where it was sent.
bool alreadyRedirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attachParentConsole() {
  const bool outRedirected = alreadyRedirected(STD_OUTPUT_HANDLE);
  const bool errRedirected = alreadyRedirected(STD_ERROR_HANDLE);
  if (outRedirected && errRedirected) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!outRedirected && std::freopen("CONOUT$", "w", stdout) == nullptr) return;
  if (!errRedirected) std::freopen("CONOUT$", "w", stderr);
}

#else

void attachParentConsole() {}

#endif
