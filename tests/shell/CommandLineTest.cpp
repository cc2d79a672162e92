#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string> args;
  Action action;
  std::string wordsFile;  // what --check-words reads
  bool named;             // whether the player named it
};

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
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(c.action, line.action) << shown << " refused: " << line.refusal;
    EXPECT_EQ(c.wordsFile, line.wordsFile) << shown;
    EXPECT_EQ(c.named, line.wordsFileNamed) << shown;
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithOneUsageLine) {
  const std::vector<std::vector<std::string>> refused = {
      {"--fullscreen"},  // not yet an option
      {"play"},
      {"-"},
      {"--help", "extra"},
      {"--check-words", "a.txt", "b.txt"},
      {"--check-words", "--check-words"},
      {"--check-words="},
      {"--check-words", ""},
      {"--Help"},
      {"--version=2"},
  };
  for (const auto& args : refused) {
    const CommandLine line = parseCommandLine(args);
    ASSERT_EQ(Action::refuse, line.action) << args.front();
    const std::string usage = usageLine(line);
    EXPECT_EQ(1, std::count(usage.begin(), usage.end(), '\n')) << usage;
    EXPECT_EQ('\n', usage.back()) << usage;
    EXPECT_NE(std::string::npos, usage.find("usage: vortle")) << usage;
  }
  // The line names what was wrong.
  EXPECT_NE(std::string::npos, usageLine(parseCommandLine({"--bogus"})).find("'--bogus'"));
}

TEST(CommandLine, HelpAndVersionSayWhatPlayersLookFor) {
  const std::string help = helpText();
  for (const char* option : {"--check-words [FILE]", "--help", "--version"}) {
    EXPECT_NE(std::string::npos, help.find(option)) << option;
  }
  // The version is the one the build was given, not a placeholder.
  EXPECT_EQ("vortle " VORTLE_TEST_VERSION "\n", versionText());
}

}  // namespace
