// Printing a failure the game's way and shutting SDL down.
#include "platform/Failure.h"

#include <SDL.h>

#include <cstdio>

int endWithFailure(MessageStream stream, const std::string& message, SdlShutDown shutDown) {
  std::FILE* out = stream == MessageStream::out ? stdout : stderr;
  std::fputs(message.c_str(), out);
  // Some messages end without a line feed: flush so that none is lost.
  std::fflush(out);
  if (shutDown == SdlShutDown::yes) SDL_Quit();
  return kFailureStatus;
}
