#pragma once
// What the player asked for on the command line. Everything is decided here,
// before SDL starts, so that a refused argument never opens a window.
#include <optional>
#include <string>
#include <vector>

#include "base/KeyboardLayout.h"
#include "base/Language.h"
#include "platform/WindowMode.h"
#include "shell/Challenge.h"
#include "shell/Pace.h"

struct CommandLine {
  enum class Action {
    play,        // no options, or only --scale / --fullscreen: the game
    help,        // --help / -h: what the options are, on stdout
    version,     // --version: the name and version, on stdout
    checkWords,  // --check-words [FILE]: report what would surprise a player
    progress,    // --progress [FILE]: a report of the player's history, on stdout
    refuse,      // anything else: the usage line on stderr, status 2
  };

  Action action = Action::play;
  // The list --check-words reads; "words.txt" of the working folder unless named.
  std::string wordsFile = "words.txt";
  bool wordsFileNamed = false;
  // The history --progress reads; the player's history.csv unless named.
  std::string historyFile = "history.csv";
  bool historyFileNamed = false;
  // The list the game plays: words.txt of the working folder unless --words
  // names another (relative to the working folder, like words.txt).
  std::string playWordsFile = "words.txt";
  // How the game pushes: normal unless --pace says otherwise.
  PaceKind pace = PaceKind::normal;
  bool paceNamed = false;  // --pace was given: it outranks the pace chosen in Options
  // A challenge's seed: the words of every game come from it (see Challenge).
  std::optional<std::string> seed;
  // The language of the game's pictures; the system's unless --lang names one.
  std::optional<Language> language;
  // The keyboard drawn under the play picture (F2): the system's layout
  // unless --keyboard names one.
  std::optional<LayoutName> keyboard;
  // The window to play in: 800 x 600 unless --scale or --fullscreen says otherwise.
  WindowMode window;
  // --learn: lessons, a few keys at a time.
  bool learn = false;
  // --learn-target: the speed a lesson asks of every key; 15 WPM without it.
  std::optional<double> learnTargetWpm;
  // Why the arguments were refused, for the usage line.
  std::string refusal;
};

// Reads the arguments after the program's name. Options may come in any
// order; when several are given, --help wins over --version, that over
// --check-words, and that over --progress; --scale and --fullscreen only shape the game's window
// and may come with any of them, but not with each other. FILE is the argument after --check-words
// unless it starts with '-' (a file named so can be given as --check-words=FILE or ./-name).
CommandLine parseCommandLine(const std::vector<std::string>& args);

// "vortle 1.2.3".
std::string versionText();
// The --help page.
std::string helpText();
// One line for standard error when the arguments are refused, with its line feed.
std::string usageLine(const CommandLine& refused);
