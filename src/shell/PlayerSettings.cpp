// settings.txt's choices as the game's own values.
#include "shell/PlayerSettings.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "data/SettingsFile.h"
#include "platform/RecordFile.h"

PlayerSettings loadPlayerSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kSettingsMaxBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(in ? bytes.size()
                  : static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  const SettingsValues values = readSettings(bytes);
  PlayerSettings settings;
  settings.pace = paceNamed(values.pace);
  settings.language = languageNamed(values.language);
  return settings;
}

bool savePlayerSettings(const std::string& path, const PlayerSettings& settings) {
  SettingsValues values;
  if (settings.pace) values.pace = paceName(*settings.pace);
  if (settings.language) values.language = languageCode(*settings.language);
  if (writeHighScoreFile(path, settingsText(values))) return true;
  std::cerr << "vortle: your choices were not saved to " << path
            << "; the game plays on and forgets them when it ends\n";
  return false;
}
