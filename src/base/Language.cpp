// Telling a language from its name, a locale or the POSIX settings.
#include "base/Language.h"

#include <cctype>

namespace {

// Turns names, locales and POSIX settings into one of the supported languages, and a language into
// its code, picture folder and word list. A locale is cut to its lower-case language part and
// matched against what languageCode returns, so parsing and output share one spelling.
// languageOfSettings finds the locale first, then lets the preference list override it.
constexpr Language kLanguages[] = {Language::english, Language::french, Language::german,
                                   Language::spanish};

// The language part of a locale or tag: what comes before _, -, . or @.
std::string languagePart(const std::string& locale) {
  std::string part;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return part;
}

// The prefix test takes forms such as C.UTF-8; a shorter string just compares unequal.
bool isPlainLocale(const std::string& locale) {
  return locale == "C" || locale == "POSIX" || locale.compare(0, 2, "C.") == 0;
}

}  // namespace

// The match is exact, so "FR" fails here; locales reach it already lower-cased by languagePart.
std::optional<Language> languageNamed(const std::string& name) {
  for (Language language : kLanguages) {
    if (name == languageCode(language)) return language;
  }
  return std::nullopt;
}

const char* languageCode(Language language) {
  switch (language) {
    case Language::french:
      return "fr";
    case Language::german:
      return "de";
    case Language::spanish:
      return "es";
    case Language::english:
      break;
  }
  return "en";
}

Language languageOfLocale(const std::string& locale) {
  if (isPlainLocale(locale)) return Language::english;
  return languageNamed(languagePart(locale)).value_or(Language::english);
}

Language languageOfSettings(const LocaleSettings& settings) {
  std::string locale;
  for (const std::string* variable : {&settings.lcAll, &settings.lcMessages, &settings.lang}) {
    if (!variable->empty()) {
      locale = *variable;
      break;
    }
  }
  if (locale.empty() || isPlainLocale(locale)) return Language::english;
  std::size_t start = 0;
  // The <= lets an empty list run once with an empty name, which matches nothing. With "it:fr",
  // "it" is unknown, start moves to 3 and "fr" is returned.
  while (start <= settings.languageList.size()) {
    std::size_t end = settings.languageList.find(':', start);
    if (end == std::string::npos) end = settings.languageList.size();
    const std::string name = settings.languageList.substr(start, end - start);
    if (const std::optional<Language> spoken = languageNamed(languagePart(name))) return *spoken;
    start = end + 1;
  }
  return languageOfLocale(locale);
}

std::string pictureFolder(Language language) {
  return language == Language::english ? std::string() : languageCode(language);
}

std::string shippedWordList(Language language) {
  return language == Language::english ? "words.txt"
                                       : std::string("words-") + languageCode(language) + ".txt";
}
