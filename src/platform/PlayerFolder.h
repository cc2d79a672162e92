#pragma once
// The installed Windows game's own folder for each player, as the vortle
// command makes on Linux.
#include <string>

// The file the installer puts beside vortle.exe; a portable copy (the zip)
// has none and plays in the folder it is started from.
constexpr const char* kInstalledMarkerName = "installed.txt";

// Where an installed game plays: its pictures and sounds are refreshed from
// the program's folder, words.txt (a copy of firstWordList, the shipped list
// in the player's language, or of words.txt when that is not there) and
// high.txt (a best score of 0) are created only when missing, and the working
// folder becomes this one. A word list named on the command line is made
// absolute first, so it is still found.
// Returns an empty string when done or when there is nothing to do (not
// installed, or not Windows); otherwise what went wrong, for standard error.
std::string enterPlayerFolder(std::string& wordsFile, bool wordsFileNamed,
                              const std::string& firstWordList);
