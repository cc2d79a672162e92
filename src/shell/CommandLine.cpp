// The command line: which options there are, how they are read, and what --help says.
#include "shell/CommandLine.h"

#include "platform/WindowFit.h"

#ifndef VORTLE_VERSION
// Used when the build does not define the macro. Whatever the build passes must work as a string
// in versionText, so its quotes have to survive the build's command line.
#define VORTLE_VERSION "unknown"
#endif

namespace {

// The options that take a value, matched through isOption either alone or with "=VALUE". Options
// without a value are compared as literals in parseCommandLine. The refusals there, kUsage and
// helpText spell the names out again, so a renamed option must be changed in those places too.
constexpr const char* kCheckWords = "--check-words";
constexpr const char* kProgress = "--progress";
constexpr const char* kScale = "--scale";
constexpr const char* kWords = "--words";
constexpr const char* kPace = "--pace";
constexpr const char* kLang = "--lang";
constexpr const char* kSeed = "--seed";
constexpr const char* kKeyboard = "--keyboard";
constexpr const char* kLearnTarget = "--learn-target";
// The speeds a lesson's target may ask for, in words a minute.
constexpr int kLeastLearnTarget = 1;
// Both bounds also stand as plain text in the --learn-target refusal and in helpText; change them
// together.
constexpr int kMostLearnTarget = 200;
// Has no line feed of its own: helpText and usageLine each add what follows it.
constexpr const char* kUsage =
    "usage: vortle [--scale N|auto | --fullscreen | --words FILE | "
    "--pace gentle|normal|rising|adaptive | --seed TEXT | --lang en|fr|de|es | "
    "--keyboard us|uk|fr|de|es | --learn | --learn-target WPM | --help | --version | "
    "--check-words [FILE] | --progress [FILE]]";

// The value of --scale: a whole factor of 1 to 4, or auto. False for anything else.
bool readScale(const std::string& value, WindowMode& window) {
  // Sets only the flag and leaves window.scale as it was.
  if (value == "auto") {
    window.autoScale = true;
    return true;
  }
  // Exactly one character, so "04", "2x" and "10" are refused. The last digit accepted is '0' +
  // kMaxScale, a test that holds only while kMaxScale is at most 9.
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + WindowFit::kMaxScale) {
    window.scale = value[0] - '0';
    return true;
  }
  // Nothing in window has been changed on this path.
  return false;
}

// An option's value: as given inline, else the next argument (empty when
// there is none, which each option refuses).
std::string valueOf(const std::vector<std::string>& args, std::size_t& i, bool valueInline,
                    const std::string& inlineValue) {
  // An inline value counts even when empty: "--pace=" is refused as empty and does not swallow the
  // argument after it.
  if (valueInline) return inlineValue;
  // ++i moves the caller's index, so the loop does not read the value again as an option. The next
  // argument is taken whatever it looks like: "--pace --learn" is refused as the pace '--learn'.
  return i + 1 < args.size() ? args[++i] : std::string();
}

// A whole number of words a minute within the targets a lesson takes.
bool readLearnTarget(const std::string& value, double& wpm) {
  // Three digits at most keep the sum below at 999 or less, so it cannot overflow however long the
  // text is. "0015" is refused for its length, though "015" passes as 15.
  if (value.empty() || value.size() > 3) return false;
  int number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return false;
    // "120" goes 1, 12, 120.
    number = number * 10 + (c - '0');
  }
  // Three digits still allow 0 and 201 to 999. wpm is written only after this test, so a refused
  // value leaves it alone.
  if (number < kLeastLearnTarget || number > kMostLearnTarget) return false;
  wpm = number;
  return true;
}

// compare stops at the end of a text shorter than the prefix and finds them unequal, so a short or
// empty argument needs no length check first.
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// arg is the option name, alone or as name=VALUE; the value, when given so,
// goes to inlineValue.
bool isOption(const std::string& arg, const std::string& name, bool& hasInlineValue,
              std::string& inlineValue) {
  // The "=" belongs to the prefix, so a longer name such as "--wordsmith" does not match --words.
  // The flag is rewritten at every call: while parseCommandLine tries one name after another, a
  // failed match leaves it false for the next. "--scale=2" gives "2", and "--scale=" gives true
  // with an empty value.
  hasInlineValue = startsWith(arg, name + "=");
  if (hasInlineValue) inlineValue = arg.substr(name.size() + 1);
  return hasInlineValue || arg == name;
}

// The FILE an option may take: as --name=FILE, or the next argument unless
// it looks like an option. False, with the refusal, for an empty name, which
// would quietly mean the folder the game runs in.
bool readOptionalFile(const std::vector<std::string>& args, std::size_t& i, const char* name,
                      bool valueInline, const std::string& value, std::string& file, bool& named,
                      std::string& refusal) {
  // Tested first, so an inline name may start with '-' and the next argument is left for the loop.
  if (valueInline) {
    file = value;
    named = true;
  } else if (i + 1 < args.size() && !startsWith(args[i + 1], "-")) {
    // Steps past the name so the loop does not take it for an unknown argument. When neither
    // branch runs, as in "--check-words --help", file keeps its default, named stays false and
    // --help is read in its turn.
    file = args[++i];
    named = true;
  }
  // Both forms can get here empty: "--progress=" and an empty argument after the name, which does
  // not start with '-'. Testing named keeps the default file out of it.
  if (named && file.empty()) {
    refusal = std::string(name) + " was given an empty file name";
    return false;
  }
  return true;
}

}  // namespace

// One pass over the arguments fills line, and the action is settled only after it. A non-empty
// refusal is the one sign of failure: whatever sets it leaves the loop at once, so the first
// problem found is the one reported. The fields read before it keep their values, so a caller must
// look at action first.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // The four requests are only noted in the loop; setting line.action there would let the order of
  // the arguments decide which one wins.
  bool help = false;
  bool version = false;
  bool checkWords = false;
  bool progress = false;
  // The flags from here on tell a repeated option from a first one, which the fields cannot always
  // do: "--pace normal" leaves line.pace at its default. scaled also serves the clash with
  // --fullscreen.
  bool scaled = false;
  bool wordsChosen = false;
  bool paceChosen = false;
  bool languageChosen = false;
  bool seedChosen = false;
  bool keyboardChosen = false;
  bool targetChosen = false;
  // Counted by index because valueOf, readOptionalFile and the --words branch move i past the
  // values they take.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool valueInline = false;  // the option's value came as --name=VALUE
    std::string value;
    // Help and version may be repeated without a refusal. They do not end the loop either, so
    // "--help --bogus" is still refused.
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (isOption(arg, kCheckWords, valueInline, value)) {
      if (checkWords) {
        line.refusal = "--check-words is given twice";
        break;
      }
      checkWords = true;
      if (!readOptionalFile(args, i, kCheckWords, valueInline, value, line.wordsFile,
                            line.wordsFileNamed, line.refusal)) {
        // readOptionalFile has already written the refusal.
        break;
      }
    } else if (isOption(arg, kProgress, valueInline, value)) {
      if (progress) {
        line.refusal = "--progress is given twice";
        break;
      }
      progress = true;
      if (!readOptionalFile(args, i, kProgress, valueInline, value, line.historyFile,
                            line.historyFileNamed, line.refusal)) {
        break;
      }
    } else if (isOption(arg, kScale, valueInline, value)) {
      if (scaled) {
        line.refusal = "--scale is given twice";
        break;
      }
      scaled = true;
      // A missing value comes back empty, readScale turns it down, and the refusal shows it as ''.
      value = valueOf(args, i, valueInline, value);
      if (!readScale(value, line.window)) {
        line.refusal = "--scale takes 1, 2, 3, 4 or auto, not '" + value + "'";
        break;
      }
    } else if (isOption(arg, kWords, valueInline, value)) {
      if (wordsChosen) {
        line.refusal = "--words is given twice";
        break;
      }
      wordsChosen = true;
      // Does not go through valueOf, which would give the same empty string for a missing name and
      // an empty one; here each has its own refusal.
      if (!valueInline) {
        if (i + 1 >= args.size()) {
          line.refusal = "--words needs the name of a word list";
          break;
        }
        value = args[++i];
      }
      if (value.empty()) {
        line.refusal = "--words was given an empty file name";
        break;
      }
      line.playWordsFile = value;
    } else if (isOption(arg, kPace, valueInline, value)) {
      if (paceChosen) {
        line.refusal = "--pace is given twice";
        break;
      }
      paceChosen = true;
      value = valueOf(args, i, valueInline, value);
      const std::optional<PaceKind> pace = paceNamed(value);
      if (!pace) {
        line.refusal = "--pace takes gentle, normal, rising or adaptive, not '" + value + "'";
        break;
      }
      line.pace = *pace;
      line.paceNamed = true;
    } else if (isOption(arg, kLang, valueInline, value)) {
      if (languageChosen) {
        line.refusal = "--lang is given twice";
        break;
      }
      languageChosen = true;
      value = valueOf(args, i, valueInline, value);
      // An unknown or missing name leaves the optional empty, which the next line takes as the
      // refusal.
      line.language = languageNamed(value);
      if (!line.language) {
        line.refusal = "--lang takes en, fr, de or es, not '" + value + "'";
        break;
      }
    } else if (isOption(arg, kSeed, valueInline, value)) {
      if (seedChosen) {
        line.refusal = "--seed is given twice";
        break;
      }
      seedChosen = true;
      value = valueOf(args, i, valueInline, value);
      // Also catches a missing value: "--seed" as the last argument is refused as an empty seed.
      const std::string problem = seedProblem(value);
      if (!problem.empty()) {
        line.refusal = "--seed: " + problem;
        break;
      }
      line.seed = value;
    } else if (isOption(arg, kKeyboard, valueInline, value)) {
      if (keyboardChosen) {
        line.refusal = "--keyboard is given twice";
        break;
      }
      keyboardChosen = true;
      value = valueOf(args, i, valueInline, value);
      line.keyboard = layoutNamed(value);
      if (!line.keyboard) {
        line.refusal = "--keyboard takes us, uk, fr, de or es, not '" + value + "'";
        break;
      }
    } else if (arg == "--learn") {
      // A plain flag, so the field itself shows a repeat, as window.fullscreen does below. The
      // comparison is exact: "--learn=1" ends up as an unknown argument.
      if (line.learn) {
        line.refusal = "--learn is given twice";
        break;
      }
      line.learn = true;
    } else if (isOption(arg, kLearnTarget, valueInline, value)) {
      if (targetChosen) {
        line.refusal = "--learn-target is given twice";
        break;
      }
      targetChosen = true;
      value = valueOf(args, i, valueInline, value);
      double wpm = 0.0;
      if (!readLearnTarget(value, wpm)) {
        line.refusal =
            "--learn-target takes a speed of 1 to 200 words a minute, not '" + value + "'";
        break;
      }
      line.learnTargetWpm = wpm;
    } else if (arg == "--fullscreen") {
      if (line.window.fullscreen) {
        line.refusal = "--fullscreen is given twice";
        break;
      }
      line.window.fullscreen = true;
    } else {
      // A stray value lands here too: in "--scale 2 3" the 3 is unknown.
      line.refusal = "unknown argument '" + arg + "'";
      break;
    }
  }
  // Fullscreen picks its own factor: a window size as well would say two things.
  if (line.refusal.empty() && scaled && line.window.fullscreen) {
    // Checked after the loop so that either order is caught, and only without an earlier refusal,
    // which would be overwritten.
    line.refusal = "--scale and --fullscreen cannot be used together";
  }
  // --check-words with no list of its own checks the one chosen to play.
  if (wordsChosen && !line.wordsFileNamed) {
    // Done after the loop, so --words may come before or after --check-words. With "--words a.txt
    // --check-words b.txt" the named b.txt is the one checked and a.txt stays the list to play.
    line.wordsFile = line.playWordsFile;
    line.wordsFileNamed = true;
  }
  // The order of these tests is the precedence: a refusal outranks everything, help included. When
  // none holds, action keeps its default, play.
  if (!line.refusal.empty()) {
    line.action = CommandLine::Action::refuse;
  } else if (help) {
    line.action = CommandLine::Action::help;
  } else if (version) {
    line.action = CommandLine::Action::version;
  } else if (checkWords) {
    line.action = CommandLine::Action::checkWords;
  } else if (progress) {
    line.action = CommandLine::Action::progress;
  }
  return line;
}

std::string versionText() {
  // The std::string comes first because two string literals cannot be added with +.
  return std::string("vortle ") + VORTLE_VERSION + "\n";
}

std::string helpText() {
  // The factors 1 to 4, the target's 1 to 200 and its default of 15 are written out in this text,
  // so it must follow any change to them.
  return std::string(kUsage) +
         "\n"
         "\n"
         "Vortle: type the falling words before the pile reaches the top.\n"
         "With no options the game starts in an 800 x 600 window. It reads its\n"
         "pictures, sounds, words.txt and high.txt from the folder it runs in.\n"
         "\n"
         "  --scale N             play in a window N times as wide and tall, N = 1 to 4\n"
         "  --scale auto          the largest N whose window fits the display\n"
         "  --fullscreen          fill the display, the picture as large as fits,\n"
         "                        with black bars beside or above and below it\n"
         "  --words FILE          play the words of FILE instead of words.txt, such as\n"
         "                        a list in another language (words-fr.txt, words-de.txt,\n"
         "                        words-es.txt)\n"
         "  --pace PACE           how the words come: normal (as always), gentle (slow\n"
         "                        and steady, for beginners), rising (faster and more\n"
         "                        often as the game goes on) or adaptive (a little above\n"
         "                        your own speed, starting from your recent games);\n"
         "                        wins for this run over the pace chosen in Options\n"
         "  --seed TEXT           a challenge: everyone who plays with the same TEXT,\n"
         "                        word list and pace gets the same words at the same\n"
         "                        places and colours, game after game; each game's\n"
         "                        line in history.csv names it, and its name shows\n"
         "                        under the status card while you play\n"
         "  --lang LANG           the language of the game's pictures: en, fr, de or es\n"
         "                        (without it, the one chosen in Options, else the\n"
         "                        system's own language)\n"
         "  --keyboard LAYOUT     the keyboard F2 shows under the play area: us, uk,\n"
         "                        fr (AZERTY), de (QWERTZ) or es (without it, the\n"
         "                        system's own layout)\n"
         "  --learn               lessons: the game teaches touch typing a few keys at a\n"
         "                        time, from the keys under the resting fingers of the\n"
         "                        keyboard's layout, one new letter when every key so\n"
         "                        far is fast and accurate; a card after each lesson\n"
         "                        of 20 words, Right for the next (kept in lessons.txt)\n"
         "  --learn-target WPM    the speed each key of a lesson must reach for a new\n"
         "                        letter: 1 to 200 words a minute (15 without it)\n"
         "  --check-words [FILE]  check a word list (words.txt when no FILE is given)\n"
         "                        and report, by line, whatever would surprise a player;\n"
         "                        exit status 0 when it plays as intended, 1 otherwise\n"
         "  --progress [FILE]     report the player's progress from history.csv (or FILE):\n"
         "                        games played, the last ten with their pace and\n"
         "                        challenge, best speed, typing speed, the trend and the\n"
         "                        keys missed most; no window opens; exit status 1 when\n"
         "                        FILE is not there or is not a history\n"
         "  --help, -h            show this help and stop\n"
         "  --version             show the version and stop\n"
         "\n"
         "Keys: Left starts, pauses and resumes; Right starts a new game; Escape quits;\n"
         "Tab shows your progress; F2 shows or hides the keyboard, with the next key\n"
         "to press lit and each key in the colour of the finger that presses it. A game\n"
         "in play pauses when its window loses the keyboard; Left resumes it. The pace\n"
         "and language chosen in Options are kept in settings.txt, beside high.txt, for\n"
         "the next start. On the progress page, P starts a game of the words that got\n"
         "away.\n";
}

std::string usageLine(const CommandLine& refused) {
  // The refusal goes in mid-line, so refusals carry no full stop or line feed: "vortle: --scale is
  // given twice; usage: vortle ...".
  return "vortle: " + refused.refusal + "; " + kUsage + "\n";
}
