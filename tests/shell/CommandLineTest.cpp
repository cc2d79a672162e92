/*
 * Runs argument lists through parseCommandLine and checks the CommandLine that comes back: the
 * action, the files, the window and the choices for play. Most tests are tables in which a row
 * pairs arguments with the fields they must produce, followed by a second table of arguments that
 * must be refused. For a refused line, usageLine turns the result into the text shown to the
 * player, and the tests look in it for the option or value at fault. The lists hold only what
 * follows the program name, so an empty list means a plain start of the game. The tests share no
 * state, so a row can be added or moved without touching the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// A row for the actions alone. The file and the named flag are checked even when the action reads
// no list: "--check-words a.txt --version" ends as version, yet still carries a.txt and named
// true.
struct Case {
  std::vector<std::string> args;
  Action action;
  std::string wordsFile;  // what --check-words reads
  bool named;             // whether the player named it
};

// Pins the order of precedence between actions and the optional file name of --check-words. A name
// that starts with a dash gets through when joined with "=" or written as a path such as
// ./-odd.txt.
TEST(CommandLine, ReadsEachWayOfAskingForSomething) {
  const Case cases[] = {
      {{}, Action::play, "words.txt", false},
      {{"--help"}, Action::help, "words.txt", false},
      {{"-h"}, Action::help, "words.txt", false},
      {{"--version"}, Action::version, "words.txt", false},
      {{"--check-words"}, Action::checkWords, "words.txt", false},
      {{"--check-words", "my list.txt"}, Action::checkWords, "my list.txt", true},
      {{"--check-words=-odd.txt"}, Action::checkWords, "-odd.txt", true},
      {{"--check-words", "./-odd.txt"}, Action::checkWords, "./-odd.txt", true},
      // A following option is not taken for the file name.
      {{"--check-words", "--help"}, Action::help, "words.txt", false},
      // Help wins whatever the order, then the version.
      {{"--version", "--help"}, Action::help, "words.txt", false},
      {{"--check-words", "a.txt", "--version"}, Action::version, "a.txt", true},
  };
  for (const Case& c : cases) {
    // Brackets keep the argument boundaries visible in a failure: {"--check-words", "my list.txt"}
    // shows as [--check-words][my list.txt], so a space inside a name is not mistaken for a gap
    // between two.
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(c.action, line.action) << shown << " refused: " << line.refusal;
    EXPECT_EQ(c.wordsFile, line.wordsFile) << shown;
    EXPECT_EQ(c.named, line.wordsFileNamed) << shown;
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithOneUsageLine) {
  // Besides unknown words, the rows cover values given to options that take none, repeated
  // options, and --scale together with --fullscreen in either order. A scale must be a whole
  // number from 1 to 4 in its plain form, or "auto" in lower case, so 02 and 2.5 fail as much as 0
  // and 5 do. Every row needs at least one argument, because the failure message below reads
  // args.front().
  const std::vector<std::vector<std::string>> refused = {
      {"play"},
      {"-"},
      {"--help", "extra"},
      {"--check-words", "a.txt", "b.txt"},
      {"--check-words", "--check-words"},
      {"--check-words="},
      {"--check-words", ""},
      {"--Help"},
      {"--version=2"},
      {"--scale"},
      {"--scale", "0"},
      {"--scale", "5"},
      {"--scale", "2.5"},
      {"--scale", "02"},
      {"--scale", "-1"},
      {"--scale", "Auto"},
      {"--scale", ""},
      {"--scale="},
      {"--scale=x2"},
      {"--scale", "2", "--scale", "2"},
      {"--scale", "2", "--fullscreen"},
      {"--fullscreen", "--scale=auto"},
      {"--fullscreen", "--fullscreen"},
      {"--full-screen"},
      {"-f"},
      {"--scale", "2", "3"},
  };
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    // Stops the test here if a row was accepted, since the usage text checked next belongs to a
    // refusal.
    ASSERT_EQ(Action::refuse, line.action) << args.front();
    const std::string usage = usageLine(line);
    // Exactly one line feed, together with the next check that the text ends in one, means the
    // message is a single complete line.
    EXPECT_EQ(1, std::count(usage.begin(), usage.end(), '\n')) << usage;
    EXPECT_EQ('\n', usage.back()) << usage;
    EXPECT_NE(std::string::npos, usage.find("usage: vortle")) << usage;
  }
  // The line names what was wrong.
  EXPECT_NE(std::string::npos, usageLine(parseCommandLine({"--bogus"})).find("'--bogus'"));
  // For a bad value the message quotes the value, here 9, and not just the option it was given to.
  EXPECT_NE(std::string::npos, usageLine(parseCommandLine({"--scale", "9"})).find("not '9'"));
}

// A row for the window options. With autoScale set, scale is expected to stay at its default of 1,
// so code that reads the scale has to look at autoScale as well.
struct WindowCase {
  std::vector<std::string> args;
  Action action;
  std::int32_t scale;
  bool autoScale;
  bool fullscreen;
};

// Shows that window options are read independently of the action: "--scale 2 --help" gives help
// and still records scale 2. In "--check-words --scale 3" the 3 goes to --scale, and --check-words
// is left without a file.
TEST(CommandLine, ReadsTheWindowThePlayerAskedFor) {
  const WindowCase cases[] = {
      {{}, Action::play, 1, false, false},
      {{"--scale", "1"}, Action::play, 1, false, false},
      {{"--scale", "2"}, Action::play, 2, false, false},
      {{"--scale=3"}, Action::play, 3, false, false},
      {{"--scale", "4"}, Action::play, 4, false, false},
      {{"--scale", "auto"}, Action::play, 1, true, false},
      {{"--scale=auto"}, Action::play, 1, true, false},
      {{"--fullscreen"}, Action::play, 1, false, true},
      // The window options do not stop the others from doing what they do.
      {{"--scale", "2", "--help"}, Action::help, 2, false, false},
      {{"--fullscreen", "--version"}, Action::version, 1, false, true},
      {{"--check-words", "--scale", "3"}, Action::checkWords, 3, false, false},
  };
  for (const WindowCase& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(c.action, line.action) << shown << " refused: " << line.refusal;
    EXPECT_EQ(c.scale, line.window.scale) << shown;
    EXPECT_EQ(c.autoScale, line.window.autoScale) << shown;
    EXPECT_EQ(c.fullscreen, line.window.fullscreen) << shown;
  }
  // A word list named after --check-words is still its file.
  EXPECT_EQ("a.txt", parseCommandLine({"--scale", "2", "--check-words", "a.txt"}).wordsFile);
}

// The help is searched for fragments, so its wording and layout may change as long as these
// spellings stay. The version text is compared whole: VORTLE_TEST_VERSION is a string literal
// macro that the compiler joins to the name before it and the line feed after it.
TEST(CommandLine, HelpAndVersionSayWhatPlayersLookFor) {
  const std::string help = helpText();
  for (const char* option : {"--check-words [FILE]", "--help", "--version", "--scale N",
                             "--scale auto", "--fullscreen"}) {
    EXPECT_NE(std::string::npos, help.find(option)) << option;
  }
  // The version is the one the build was given, not a placeholder.
  EXPECT_EQ("vortle " VORTLE_TEST_VERSION "\n", versionText());
}

}  // namespace

// --words chooses the list to play; --check-words with no list of its own
// checks that one.
TEST(CommandLine, WordsChoosesTheListToPlay) {
  // Keeps the two lists apart: played is compared with playWordsFile, checked with wordsFile. With
  // only --words both get the same name, but "--check-words mine.txt --words fr.txt" must check
  // mine.txt and leave fr.txt as the list to play.
  struct WordsCase {
    std::vector<std::string> args;
    Action action;
    std::string played;
    std::string checked;
  } cases[] = {
      {{}, Action::play, "words.txt", "words.txt"},
      {{"--words", "words-fr.txt"}, Action::play, "words-fr.txt", "words-fr.txt"},
      {{"--words=lists/de.txt", "--scale", "2"}, Action::play, "lists/de.txt", "lists/de.txt"},
      {{"--words", "-odd.txt"}, Action::play, "-odd.txt", "-odd.txt"},
      {{"--words", "fr.txt", "--check-words"}, Action::checkWords, "fr.txt", "fr.txt"},
      {{"--check-words", "mine.txt", "--words", "fr.txt"},
       Action::checkWords,
       "fr.txt",
       "mine.txt"},
  };
  for (const WordsCase& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(c.action, line.action) << line.refusal;
    EXPECT_EQ(c.played, line.playWordsFile);
    EXPECT_EQ(c.checked, line.wordsFile);
  }
  // A missing name, an empty one in either form, and a second --words are refused; the second does
  // not replace the first.
  const std::vector<std::vector<std::string>> refused = {
      {"--words"}, {"--words="}, {"--words", ""}, {"--words", "a.txt", "--words", "b.txt"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.size();
    EXPECT_NE(std::string::npos, usageLine(line).find("--words")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, helpText().find("--words FILE"));
}

TEST(CommandLine, PaceChoosesHowTheWordsCome) {
  // The first and last rows expect the same value, so pace cannot tell a player who asked for
  // normal from one who gave no --pace.
  struct PaceCase {
    std::vector<std::string> args;
    PaceKind pace;
  } cases[] = {
      {{}, PaceKind::normal},
      {{"--pace", "gentle"}, PaceKind::gentle},
      {{"--pace=rising", "--scale", "2"}, PaceKind::rising},
      {{"--words", "fr.txt", "--pace", "adaptive"}, PaceKind::adaptive},
      {{"--pace", "normal"}, PaceKind::normal},
  };
  for (const PaceCase& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(Action::play, line.action) << line.refusal;
    EXPECT_EQ(c.pace, line.pace) << line.refusal;
  }
  // Pace names must match exactly, including case: "gentle" is accepted above and "Gentle" is
  // refused here.
  const std::vector<std::vector<std::string>> refused = {
      {"--pace", "fast"}, {"--pace"},           {"--pace="},
      {"--pace", ""},     {"--pace", "Gentle"}, {"--pace", "gentle", "--pace", "rising"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.size();
    EXPECT_NE(std::string::npos, usageLine(line).find("--pace")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, usageLine(parseCommandLine({"--pace", "fast"})).find("not 'fast'"));
  for (const char* name : {"--pace PACE", "gentle", "rising", "adaptive"}) {
    EXPECT_NE(std::string::npos, helpText().find(name)) << name;
  }
}

TEST(CommandLine, LangChoosesThePicturesLanguage) {
  // Unlike the pace, the language has no default value here: an empty optional lets the caller
  // tell that nothing was asked for.
  EXPECT_FALSE(parseCommandLine({}).language.has_value()) << "the system's, then";
  struct LangCase {
    std::vector<std::string> args;
    Language language;
  } cases[] = {
      {{"--lang", "fr"}, Language::french},
      {{"--lang=de", "--pace", "gentle"}, Language::german},
      {{"--words", "words-es.txt", "--lang", "es"}, Language::spanish},
      {{"--lang", "en"}, Language::english},
  };
  for (const LangCase& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(Action::play, line.action) << line.refusal;
    // Comparing a plain value with the optional checks two things at once, as an empty optional
    // equals no language.
    EXPECT_EQ(c.language, line.language) << line.refusal;
  }
  // Only the short lower-case code is taken, so a locale name such as fr_FR is refused and not cut
  // down to fr.
  const std::vector<std::vector<std::string>> refused = {
      {"--lang", "xx"}, {"--lang"},          {"--lang="},
      {"--lang", "FR"}, {"--lang", "fr_FR"}, {"--lang", "fr", "--lang", "de"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.size();
    EXPECT_NE(std::string::npos, usageLine(line).find("--lang")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, usageLine(parseCommandLine({"--lang", "xx"})).find("not 'xx'"));
  EXPECT_NE(std::string::npos, helpText().find("--lang LANG"));
}

// The layout is an option separate from --lang, and is likewise left empty when not given. The
// British layout goes by "uk"; "gb" is among the refused names.
TEST(CommandLine, KeyboardChoosesTheLayoutF2Shows) {
  EXPECT_FALSE(parseCommandLine({}).keyboard.has_value()) << "the system's, then";
  const struct {
    std::vector<std::string> args;
    LayoutName layout;
  } cases[] = {
      {{"--keyboard", "fr"}, LayoutName::fr},
      {{"--keyboard=de", "--lang", "de"}, LayoutName::de},
      {{"--scale", "2", "--keyboard", "uk"}, LayoutName::uk},
      {{"--keyboard", "es"}, LayoutName::es},
      {{"--keyboard", "us"}, LayoutName::us},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(Action::play, line.action) << line.refusal;
    EXPECT_EQ(c.layout, line.keyboard) << line.refusal;
  }
  const std::vector<std::vector<std::string>> refused = {{"--keyboard", "gb"},
                                                         {"--keyboard"},
                                                         {"--keyboard="},
                                                         {"--keyboard", "FR"},
                                                         {"--keyboard", "fr", "--keyboard", "de"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.size();
    EXPECT_NE(std::string::npos, usageLine(line).find("--keyboard")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, helpText().find("--keyboard LAYOUT"));
  EXPECT_NE(std::string::npos, helpText().find("F2 shows or hides the keyboard"));
}

TEST(CommandLine, SeedNamesAChallenge) {
  EXPECT_FALSE(parseCommandLine({}).seed.has_value()) << "no challenge: words as always";
  // The last row shows that --seed takes the next argument as its text even when it starts with a
  // dash, as in -5e.
  const struct {
    std::vector<std::string> args;
    std::string seed;
  } cases[] = {
      {{"--seed", "Class 7B"}, "Class 7B"},
      {{"--seed=week-3", "--pace", "gentle"}, "week-3"},
      {{"--words", "words-fr.txt", "--seed", "-5e"}, "-5e"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(Action::play, line.action) << line.refusal;
    // The fallback "(none)" matches no row's seed, so a seed that was not read fails the
    // comparison with a readable message.
    EXPECT_EQ(c.seed, line.seed.value_or("(none)")) << line.refusal;
  }
  // Besides a missing, empty or repeated seed, the rows refuse one that is a single byte over
  // kMaxSeedBytes and one holding a line feed.
  const std::vector<std::vector<std::string>> refused = {
      {"--seed"},
      {"--seed="},
      {"--seed", std::string(kMaxSeedBytes + 1, 'x')},
      {"--seed", "a\nb"},
      {"--seed", "a", "--seed", "b"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.size();
    EXPECT_NE(std::string::npos, usageLine(line).find("--seed")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, helpText().find("--seed TEXT"));
}

// The two options are independent: a target without --learn is accepted and kept, but does not
// turn the lessons on.
TEST(CommandLine, LearnStartsLessonsAndLearnTargetSetsTheirSpeed) {
  const CommandLine none = parseCommandLine({});
  EXPECT_FALSE(none.learn);
  EXPECT_FALSE(none.learnTargetWpm.has_value()) << "15 WPM, then";
  const struct {
    std::vector<std::string> args;
    bool learn;
    // Zero marks a row that expects no target at all. It cannot clash with a real one, since
    // "--learn-target 0" is refused below.
    double target;
  } cases[] = {
      {{"--learn"}, true, 0},
      {{"--learn", "--learn-target", "30"}, true, 30},
      {{"--learn-target=1", "--keyboard", "fr", "--learn"}, true, 1},
      {{"--learn-target", "200"}, false, 200},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(Action::play, line.action) << line.refusal;
    EXPECT_EQ(c.learn, line.learn);
    // Chooses between the two expectations: a target of 30 must be read back as 30, while 0
    // requires the optional to be empty. The fallback of -1 equals no row's target, so a missing
    // value fails the check.
    if (c.target > 0) {
      EXPECT_EQ(c.target, line.learnTargetWpm.value_or(-1));
    } else {
      EXPECT_FALSE(line.learnTargetWpm.has_value());
    }
  }
  // The limits are tested from both sides: 1 and 200 are accepted above, 0 and 201 refused here.
  // Fractions such as 15.5 are refused too, although the expected target is held as a double.
  const std::vector<std::vector<std::string>> refused = {
      {"--learn", "--learn"}, {"--learn-target"},         {"--learn-target", "0"},
      {"--learn-target=201"}, {"--learn-target", "15.5"}, {"--learn-target", "-5"},
      {"--learn-target", "fast"}, {"--learn-target", "20", "--learn-target", "30"}};
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(Action::refuse, line.action) << args.back();
    // "--learn" is also the start of "--learn-target", so this one search serves the rows of both
    // options; it does not prove which of the two the message names.
    EXPECT_NE(std::string::npos, usageLine(line).find("--learn")) << usageLine(line);
  }
  EXPECT_NE(std::string::npos, helpText().find("--learn-target WPM"));
  EXPECT_NE(std::string::npos, helpText().find("P starts a game of the words that got"));
}
