// settings.txt's choices as the game's own values.
#include "shell/PlayerSettings.h"

#include <iostream>

#include "data/SettingsFile.h"
#include "platform/RecordFile.h"
#include "platform/RegularFile.h"

namespace {

constexpr const char* kShown = "shown";
constexpr const char* kLessonsPace = "learn";
constexpr const char* kHidden = "hidden";

std::optional<bool> keyboardShownNamed(const std::string& value) {
  if (value == kShown) return true;
  if (value == kHidden) return false;
  return std::nullopt;
}

}  // namespace

PlayerSettings loadPlayerSettings(const std::string& path) {
  // A regular file only, and no more of it than a settings file can hold: a
  // pipe in its place must not hang the start.
  const RegularFileRead read = readRegularFile(path, kSettingsMaxBytes);
  PlayerSettings settings;
  if (read.outcome != RegularFileRead::Outcome::read) return settings;
  const SettingsValues values = readSettings(read.bytes);
  settings.pace = paceNamed(values.pace);
  if (values.pace == kLessonsPace) settings.lessons = true;
  settings.language = languageNamed(values.language);
  settings.keyboardShown = keyboardShownNamed(values.keyboard);
  return settings;
}

bool savePlayerSettings(const std::string& path, const PlayerSettings& settings) {
  SettingsValues values;
  if (settings.pace) values.pace = paceName(*settings.pace);
  if (settings.lessons.value_or(false)) values.pace = kLessonsPace;
  if (settings.language) values.language = languageCode(*settings.language);
  if (settings.keyboardShown) values.keyboard = *settings.keyboardShown ? kShown : kHidden;
  if (writeHighScoreFile(path, settingsText(values))) return true;
  std::cerr << "vortle: your choices were not saved to " << path
            << "; the game plays on and forgets them when it ends\n";
  return false;
}
