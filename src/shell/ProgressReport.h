#pragma once
// `vortle --progress [FILE]`: a short report of a player's history, for
// teachers and scripts, with no window.
#include <iosfwd>
#include <string>

#include "data/HistoryFile.h"

// The report of the games read, naming the history as shownName.
std::string progressReport(const HistoryReading& history, const std::string& shownName);

// Reads the history at path and writes its report to out: status 0. The
// player's own history (named false) that is not there yet is a history with
// no games; a file named that is not there, one that cannot be read, one
// that is not a regular file or not a history says so on err: status 1.
// Control characters in the file's name and fields are printed escaped.
int reportProgress(const std::string& path, std::ostream& out, std::ostream& err,
                   bool named = false);
