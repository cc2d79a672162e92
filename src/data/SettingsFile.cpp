// settings.txt: the player's remembered choices, read defensively and written whole.
#include "data/SettingsFile.h"

namespace {

// Reads the remembered choices from "name=value" lines and writes them back. readSettings cuts the
// bytes into lines for takeLine, which fills one shared SettingsValues; settingsText builds the
// text through addLine in a fixed order. Both directions use these names, so changing one loses
// the choice in files already written.
constexpr std::string_view kPaceName = "pace";
constexpr std::string_view kLanguageName = "language";
constexpr std::string_view kKeyboardName = "keyboard";
// No value the game knows is longer; a longer one is not a choice.
constexpr std::size_t kMaxValueLength = 32;

void takeLine(std::string_view line, SettingsValues& values) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Only the first "=" splits the line, so "pace=a=b" gives the value "a=b".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view name = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  // An overlong value leaves what an earlier line set.
  if (value.size() > kMaxValueLength) return;
  if (name == kPaceName) values.pace = std::string(value);
  if (name == kLanguageName) values.language = std::string(value);
  if (name == kKeyboardName) values.keyboard = std::string(value);
}

void addLine(std::string& text, std::string_view name, const std::string& value) {
  if (value.empty()) return;
  text += name;
  text += '=';
  text += value;
  text += '\n';
}

}  // namespace

SettingsValues readSettings(std::string_view bytes) {
  SettingsValues values;
  // The cut may fall inside a line; that piece has no "\n" left, so the loop below passes over it.
  if (bytes.size() > kSettingsMaxBytes) bytes = bytes.substr(0, kSettingsMaxBytes);
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\n', at)) != std::string_view::npos; at = end + 1) {
    takeLine(bytes.substr(at, end - at), values);
  }
  return values;
}

std::string settingsText(const SettingsValues& values) {
  std::string text;
  addLine(text, kPaceName, values.pace);
  addLine(text, kLanguageName, values.language);
  addLine(text, kKeyboardName, values.keyboard);
  return text;
}
