// Vortle: type the falling words before the pile reaches the top.
#include <cstdio>

#include "platform/gl/SdlHost.h"
#include "shell/Game.h"
#include "shell/SoundCues.h"

int main(int, char**) {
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
