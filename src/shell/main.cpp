// Vortle: type the falling words before the pile reaches the top.
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/gl/SdlHost.h"
#include "shell/Game.h"
#include "shell/SoundCues.h"

namespace {

// Start-up reads and decodes pictures of up to a megabyte each into buffers
// it frees at once. Left to itself, glibc serves such buffers from the heap
// after the first one is freed, and what they held stays resident for the
// rest of the game (about 2 MiB). Mapped on their own, they go back to the
// system when freed.
constexpr int kOwnMappingBytes = 128 * 1024;

}  // namespace

int main(int, char**) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  // Line by line, so what was reported survives a kill.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SdlHost::leaveSignalsAlone();
  // Sound comes up before the window, so the window appears with music ready.
  SoundCues sounds;
  sounds.loadSounds();

  SdlHost host;
  if (const int status = host.open()) return status;

  Game game(host, sounds);
  int status = game.startUp();
  if (status == 0) status = game.run();
  sounds.system.close();
  host.shutDown();
  return status;
}
