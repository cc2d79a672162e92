// Which language a name, a locale or a system's settings stand for.
#include "base/Language.h"

#include <gtest/gtest.h>

// The language part must match as a whole, whatever its case: "ES-419" is Spanish, but "frisian"
// and "deu" are not taken for "fr" and "de". Territory, encoding and modifier do not matter, and
// any other language gives English.
TEST(Language, LocalesAndTagsMapToTheirLanguage) {
  struct Case {
    const char* locale;
    Language language;
  } cases[] = {
      {"fr_FR.UTF-8", Language::french}, {"fr_CA", Language::french},
      {"fr", Language::french},          {"fr-BE", Language::french},
      {"de_AT", Language::german},       {"de_DE.UTF-8@euro", Language::german},
      {"de-CH", Language::german},       {"es_MX", Language::spanish},
      {"es_ES.UTF-8", Language::spanish}, {"ES-419", Language::spanish},
      {"en_GB.UTF-8", Language::english}, {"C", Language::english},
      {"POSIX", Language::english},      {"C.UTF-8", Language::english},
      {"it_IT.UTF-8", Language::english}, {"", Language::english},
      {"frisian", Language::english},    {"deu", Language::english},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(languageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
  }
}

TEST(Language, SettingsAreReadInGettextsOrder) {
  struct Case {
    const char* name;
    // Filled in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. The first of the last three that is
    // set gives the locale. LANGUAGE counts only when that locale is set and is not C, and its
    // names are tried from left to right: "pt_BR:it:fr_FR" passes over two unknown languages and
    // gives French.
    LocaleSettings settings;
    Language language;
  } cases[] = {
      {"nothing set", {}, Language::english},
      {"LANG alone", {"", "", "", "de_DE.UTF-8"}, Language::german},
      {"LC_MESSAGES over LANG", {"", "", "es_ES.UTF-8", "de_DE.UTF-8"}, Language::spanish},
      {"LC_ALL over both", {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8"}, Language::french},
      {"LANGUAGE first", {"es:fr", "", "", "de_DE.UTF-8"}, Language::spanish},
      {"LANGUAGE's first spoken name", {"pt_BR:it:fr_FR", "", "", "de_DE.UTF-8"}, Language::french},
      {"LANGUAGE with none spoken", {"pt:it", "", "", "de_DE.UTF-8"}, Language::german},
      {"LANGUAGE naming English", {"en_GB:fr", "", "", "de_DE.UTF-8"}, Language::english},
      {"a C locale ignores LANGUAGE", {"fr", "C", "", ""}, Language::english},
      {"LANGUAGE with no locale", {"fr", "", "", ""}, Language::english},
      {"LANG=C", {"", "", "", "C"}, Language::english},
      {"another language", {"", "", "", "it_IT.UTF-8"}, Language::english},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(languageOfSettings(c.settings), c.language) << c.name;
  }
}

TEST(Language, NamesFoldersAndListsGoTogether) {
  struct Case {
    const char* code;
    Language language;
    // Empty for English, which has no picture folder of its own.
    const char* folder;
    const char* list;
  } cases[] = {{"en", Language::english, "", "words.txt"},
               {"fr", Language::french, "fr", "words-fr.txt"},
               {"de", Language::german, "de", "words-de.txt"},
               {"es", Language::spanish, "es", "words-es.txt"}};
  for (const Case& c : cases) {
    EXPECT_EQ(languageNamed(c.code), c.language) << c.code;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(languageCode(c.language), c.code);
    EXPECT_EQ(pictureFolder(c.language), c.folder) << c.code;
    EXPECT_EQ(shippedWordList(c.language), c.list) << c.code;
  }
  // Codes are matched exactly, unlike locales: "EN" and "fr_FR" name no language here, and an
  // unknown code gives no value instead of English.
  for (const char* unknown : {"xx", "", "EN", "fr_FR", "english"}) {
    EXPECT_FALSE(languageNamed(unknown).has_value()) << unknown;
  }
}
