// The OpenGL backend leaves out what cannot show and flattens words into
// pictures of their own; this checks, in the real window with the real
// driver, that the pixels come out exactly as when every quad is drawn whole.
// Run in a working directory made from the shipped assets, under X:
//   vortle_planned_drawing_check
// Prints one line per scene; exit status 0 when every scene matches.
#include <GL/glew.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FullLoadScene.h"
#include "platform/Draw.h"
#include "platform/Keyboard.h"
#include "platform/gl/GlDraw.h"
#include "platform/gl/SdlHost.h"
#include "shell/Game.h"
#include "shell/SoundCues.h"

namespace {

constexpr int kSettleFrames = 3;
constexpr std::int32_t kButtonsX = 600, kHelpY = 280, kAboutY = 320;

using Pixels = std::vector<unsigned char>;

// The real window with the clock stopped, so a frame drawn twice is the same
// frame; keeps what each presented frame showed.
class CapturingHost : public SdlHost {
 public:
  std::uint32_t ticks() override { return stoppedAt; }
  const std::uint8_t* keyboardState() override { return keys.data(); }
  void swapWindow() override {
    drawQueuedQuads();
    lastFrame.resize(static_cast<std::size_t>(kWindowWidth) * kWindowHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGB, GL_UNSIGNED_BYTE, lastFrame.data());
    SdlHost::swapWindow();
  }
  std::array<std::uint8_t, kScancodeCount> keys{};
  std::uint32_t stoppedAt = 1000;
  Pixels lastFrame;
};

Pixels frameDrawn(Game& game, CapturingHost& host, bool planned) {
  setQuadPlanning(planned);
  for (int i = 0; i < kSettleFrames; ++i) game.runFrame();
  return host.lastFrame;
}

std::size_t differingPixels(const Pixels& a, const Pixels& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size(); i += 3) {
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++count;
  }
  return count;
}

}  // namespace

int main() {
  SdlHost::leaveSignalsAlone();
  SoundCues sounds;
  sounds.loadSounds();
  CapturingHost host;
  if (const int status = host.open()) return status;
  Game game(host, sounds);
  if (game.startUp() != 0) return 1;

  struct Scene {
    const char* name;
    std::function<void()> enter;
  };
  const std::vector<Scene> scenes = {
      {"start screen", [] {}},
      {"full load, Options open",
       [&] {
         fullload::enter(game);
         fullload::showEveryPicture(game);
       }},
      {"words under the Help page",
       [&] {
         game.input->handleClick(fullload::kOptionsX, fullload::kOptionsY);
         game.input->handleClick(kButtonsX, kHelpY);
       }},
      {"words beside the About panel",
       [&] {
         game.input->handleClick(kButtonsX, kHelpY);
         game.input->handleClick(kButtonsX, kAboutY);
       }},
  };
  int failures = 0;
  Pixels previous;
  for (const Scene& scene : scenes) {
    scene.enter();
    const Pixels planned = frameDrawn(game, host, true);
    const Pixels whole = frameDrawn(game, host, false);
    const std::size_t differing = differingPixels(planned, whole);
    const bool changed = previous.empty() || differingPixels(planned, previous) > 0;
    std::printf("%s: %zu pixels differ from the whole quads%s\n", scene.name, differing,
                changed ? "" : " (but the scene did not change)");
    if (differing != 0 || !changed) ++failures;
    previous = planned;
  }
  sounds.system.close();
  host.shutDown();
  return failures == 0 ? 0 : 1;
}
