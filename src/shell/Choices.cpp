// What the pace and language chosen in Options do: remembered for the next
// start, the pace played from the next game.
#include <array>

#include "shell/Game.h"

namespace {

// The paces in the order the Options card shows them.
constexpr std::array<PaceKind, ChoicePanel::kChoices> kPaceOrder{
    PaceKind::gentle, PaceKind::normal, PaceKind::rising, PaceKind::adaptive};

}  // namespace

std::size_t paceIndex(PaceKind kind) {
  for (std::size_t i = 0; i < kPaceOrder.size(); ++i) {
    if (kPaceOrder[i] == kind) return i;
  }
  return 1;
}

void Game::takeChoices() {
  if (!choices->paceChanged && !choices->languageChanged) return;
  // Only what the player chose is remembered: a row left alone keeps
  // whatever the file said, or nothing.
  if (choices->paceChanged && choices->pace == ChoicePanel::kLessonsChoice) {
    // Lessons from the next game; the pace they leave kept for when they end.
    settings.lessons = true;
    nextGameLessons = true;
  } else if (choices->paceChanged) {
    const PaceKind chosen = kPaceOrder[choices->pace];
    settings.pace = chosen;
    settings.lessons = false;
    nextGameLessons = false;
    // The game in play keeps its pace: a game's goals are its pace's.
    nextGamePace = chosen;
    if (chosen == pace.kind) nextGamePace.reset();
  }
  if (choices->languageChanged) settings.language = static_cast<Language>(choices->language);
  choices->paceChanged = false;
  choices->languageChanged = false;
  choicesTaken += 1;
  savePlayerSettings(settingsPath, settings);
}

void Game::switchPace(PaceKind kind) {
  pace.kind = kind;
  preparePace();
  paceBadge.emplace(paceBadgePicture(kind));
}
