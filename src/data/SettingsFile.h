#pragma once
// settings.txt, the choices a player made in the game's Options and wants
// again at the next start: bytes in, values out.
//
// One "name=value" line per choice, each ending in "\n" ("\r\n" reads too):
//   pace=rising
//   language=fr
//   keyboard=shown
// A reader takes what it can and trusts nothing: a line without "=", a name
// it does not know, a line without its "\n" (a file cut short) and anything
// past kSettingsMaxBytes are left out; of a name given twice the last counts.
// Whether a value means anything is the game's to say.
#include <cstddef>
#include <string>
#include <string_view>

constexpr const char* kSettingsFileName = "settings.txt";
// A settings file is a few dozen bytes; a larger one is read no further.
constexpr std::size_t kSettingsMaxBytes = 4096;

struct SettingsValues {
  std::string pace;      // a pace's name; empty when none was chosen
  std::string language;  // a language's code; empty when none was chosen
  std::string keyboard;  // "shown" or "hidden" (F2); empty when never chosen
};

SettingsValues readSettings(std::string_view bytes);
// The whole file for these values; a value left empty has no line.
std::string settingsText(const SettingsValues& values);
