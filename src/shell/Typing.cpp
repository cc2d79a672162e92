// Key releases into the typed text, and Return's entry of initials.
#include "platform/Keyboard.h"
#include "shell/Game.h"

namespace {

constexpr std::size_t kInitialsLength = 3;

}  // namespace

void Game::applyTypedKeys() {
  // In the order the keys came up, even when several share a frame: a slow
  // display must not turn TOE into EOT.
  for (const std::int32_t key : input->releasedSlots) {
    const std::string name = keyName(key);
    if (name == "Return") {
      if (!gameState.newHighScore) {
        typedText.clear();
        continue;
      }
      const std::string initials = typedText.substr(0, kInitialsLength);
      highScoreInitials = initials;
      gameState.initials = initials;
      typedText.clear();
      gameState.newHighScore = false;
      initialsEntered = true;
      showInstructions = true;
    } else if (name == "Space") {
      if (typedText.size() < kMaxTypedLength) typedText += ' ';
    } else if (name == "Backspace") {
      if (!typedText.empty()) typedText.pop_back();
    } else if (typedText.size() < kMaxTypedLength) {
      typedText += name;
    }
  }
}
