// The command line: which options there are, how they are read, and what --help says.
#include "shell/CommandLine.h"

#ifndef VORTLE_VERSION
#define VORTLE_VERSION "unknown"
#endif

namespace {

constexpr const char* kCheckWords = "--check-words";
constexpr const char* kUsage = "usage: vortle [--help | --version | --check-words [FILE]]";

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool help = false;
  bool version = false;
  bool checkWords = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == kCheckWords || startsWith(arg, std::string(kCheckWords) + "=")) {
      if (checkWords) {
        line.refusal = "--check-words is given twice";
        break;
      }
      checkWords = true;
      if (arg != kCheckWords) {
        line.wordsFile = arg.substr(std::string(kCheckWords).size() + 1);
        line.wordsFileNamed = true;
      } else if (i + 1 < args.size() && !startsWith(args[i + 1], "-")) {
        line.wordsFile = args[++i];
        line.wordsFileNamed = true;
      }
      // An empty name would quietly mean the folder the game runs in.
      if (line.wordsFileNamed && line.wordsFile.empty()) {
        line.refusal = "--check-words was given an empty file name";
        break;
      }
    } else {
      line.refusal = "unknown argument '" + arg + "'";
      break;
    }
  }
  if (!line.refusal.empty()) {
    line.action = CommandLine::Action::refuse;
  } else if (help) {
    line.action = CommandLine::Action::help;
  } else if (version) {
    line.action = CommandLine::Action::version;
  } else if (checkWords) {
    line.action = CommandLine::Action::checkWords;
  }
  return line;
}

std::string versionText() {
  return std::string("vortle ") + VORTLE_VERSION + "\n";
}

std::string helpText() {
  return std::string(kUsage) +
         "\n"
         "\n"
         "Vortle: type the falling words before the pile reaches the top.\n"
         "With no options the game starts. It reads its pictures, sounds, words.txt\n"
         "and high.txt from the folder it runs in.\n"
         "\n"
         "  --check-words [FILE]  check a word list (words.txt when no FILE is given)\n"
         "                        and report, by line, whatever would surprise a player;\n"
         "                        exit status 0 when it plays as intended, 1 otherwise\n"
         "  --help, -h            show this help and stop\n"
         "  --version             show the version and stop\n"
         "\n"
         "Keys: Left starts, pauses and resumes; Right starts a new game; Escape quits.\n";
}

std::string usageLine(const CommandLine& refused) {
  return "vortle: " + refused.refusal + "; " + kUsage + "\n";
}
