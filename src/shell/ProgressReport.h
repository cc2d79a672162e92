#pragma once
// `vortle --progress [FILE]`: a short report of a player's history, for
// teachers and scripts, with no window.
#include <iosfwd>
#include <string>

#include "data/HistoryFile.h"

// The report of the games read, naming the history as shownName.
std::string progressReport(const HistoryReading& history, const std::string& shownName);

// Reads the history at path and writes its report to out: status 0. A file
// that is not there is a history with no games yet; one that is there but
// cannot be read says why on err: status 1.
int reportProgress(const std::string& path, std::ostream& out, std::ostream& err);
