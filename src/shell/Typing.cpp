// Key releases into the typed text, and Return's entry of initials.
#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "platform/Keyboard.h"
#include "shell/Game.h"

namespace {

constexpr std::size_t kInitialsLength = 3;
constexpr double kMillisecondsPerSecond = 1000.0;

// The characters a release's text types: each as the capital it counts as,
// and only those with a tile. Empty when none has one (a US keyboard's @ or
// _, a key that gave no text): the key then types by its key code, as it
// always has.
std::string tiledCapitals(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    const std::string capital = capitalOf(characterAt(text, at));
    if (hasTile(capital)) out += capital;
  }
  return out;
}

}  // namespace

void Game::appendTyped(const std::string& characters) {
  for (std::size_t at = 0; at < characters.size(); at += characterLength(characters, at)) {
    if (characterCount(typedText) >= kMaxTypedLength) return;
    typedText += characterAt(characters, at);
  }
}

void Game::typeCharacterKey(const std::string& characters, std::uint32_t pressedAt) {
  const std::string before = typedText;
  // A lesson puts each key to the letter its word asked for; while the text
  // already matches no word, nothing is asked and nothing counts.
  if (lessons.inLesson && !paused) {
    lessons.keyTyped(expectedLetter(before), characters, host.ticks() / 1000.0, before.empty());
  }
  appendTyped(characters);
  // A key that found the text full entered nothing: no keystroke.
  if (typedText != before) {
    playStats.keystroke(before, typedText, fallingWords, pressedAt / kMillisecondsPerSecond);
  }
}

void Game::applyTypedKeys() {
  // In the order the keys went down, even when several come up in one frame
  // or the second comes up first: neither a slow display nor a fast typist
  // may turn TOE into EOT or OTE.
  for (const KeyRelease& release : input->releases) {
    const std::string name = release.slot >= 0 ? keyName(release.slot) : std::string();
    // P, named on the progress page, practises the misses: its key types nothing.
    if (progressPage->open && name == "P") {
      startPractice();
      continue;
    }
    if (name == "Return") {
      if (!gameState.newHighScore) {
        typedText.clear();
        continue;
      }
      const std::string initials = firstCharacters(typedText, kInitialsLength);
      highScoreInitials = initials;
      gameState.initials = initials;
      typedText.clear();
      gameState.newHighScore = false;
      initialsEntered = true;
      showInstructions = true;
    } else if (name == "Backspace") {
      dropLastCharacter(typedText);
      if (lessons.inLesson) lessons.otherKey(host.ticks() / 1000.0);
    } else if (const std::string typed = tiledCapitals(release.text); !typed.empty()) {
      // What the player's layout put on the key: AZERTY's Shift+& is 1, a
      // German # key is #, ^ then e is Ê.
      typeCharacterKey(typed, release.pressedAt);
    } else if (name == "Space") {
      typeCharacterKey(" ", release.pressedAt);
    } else if (!name.empty()) {
      typeCharacterKey(name, release.pressedAt);
    }
  }
}
