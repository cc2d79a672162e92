#pragma once
// The languages the game's own pictures speak, and how one is told from a
// name or from the locale settings a system gives.
#include <optional>
#include <string>

enum class Language { english, french, german, spanish };

// "en", "fr", "de", "es": the names --lang and ?lang= take.
std::optional<Language> languageNamed(const std::string& name);
const char* languageCode(Language language);

// The language of a locale or a language tag: fr_FR.UTF-8, fr_CA, de-AT,
// es_MX@euro, fr ... Anything else, C and POSIX included, is English.
Language languageOfLocale(const std::string& locale);

// The locale settings of a POSIX system, as its environment has them.
struct LocaleSettings {
  std::string languageList;  // LANGUAGE: names in order of preference, colon-separated
  std::string lcAll;         // LC_ALL
  std::string lcMessages;    // LC_MESSAGES
  std::string lang;          // LANG
};
// The language gettext would speak with these settings: the first of LC_ALL,
// LC_MESSAGES and LANG that is set gives the locale; under a C or POSIX
// locale LANGUAGE is not looked at, otherwise its first name the game speaks
// comes before the locale's own language.
Language languageOfSettings(const LocaleSettings& settings);

// The folder under images/ holding the language's pictures with words; empty
// for English, whose pictures are images/ itself.
std::string pictureFolder(Language language);
// The word list shipped in the language: words.txt for English, words-fr.txt ...
std::string shippedWordList(Language language);
