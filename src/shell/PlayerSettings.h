#pragma once
// The pace and language a player chose in Options, and whether F2 left the
// keyboard under the play area shown, kept in settings.txt in
// the player's folder for the next start. A missing, unreadable or garbled
// file, or a value the game does not know, is no choice: the game starts as
// it always did. A file that cannot be written never stops the game.
#include <optional>
#include <string>

#include "base/Language.h"
#include "shell/Pace.h"

struct PlayerSettings {
  std::optional<PaceKind> pace;
  std::optional<Language> language;
  std::optional<bool> keyboardShown;
  // Lessons chosen in Options, kept as the pace "learn"; the pace before
  // them is then not kept.
  std::optional<bool> lessons;
};

// What the file at path holds, as far as it can be trusted.
PlayerSettings loadPlayerSettings(const std::string& path);
// Replaces the file whole, crash-safely as high.txt is; false, after one line
// on standard error, when it cannot.
bool savePlayerSettings(const std::string& path, const PlayerSettings& settings);
