// One reader of a history, as the game runs it, for timing it and its peak
// memory under /usr/bin/time (bench/big_history.sh):
//   vortle_history_read page|adaptive|progress FILE
// page is what Tab opens (the history read and the page's content worked
// out), adaptive what the adaptive pace starts from, progress the report of
// --progress. Built with VORTLE_HISTORY_BEFORE against an older tree, it runs
// the calls that tree's game made.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "data/HistoryFile.h"
#include "shell/ProgressHistory.h"
#include "shell/ProgressReport.h"
#include "shell/ProgressSummary.h"

namespace {

HistoryReading gamesFor(const std::string& path, std::size_t kept) {
#ifdef VORTLE_HISTORY_BEFORE
  (void)kept;
  return readHistory(readHistoryFile(path).bytes);
#else
  return readHistory(readHistoryFile(path).bytes, kept);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vortle_history_read page|adaptive|progress FILE\n");
    return 2;
  }
  const std::string mode = argv[1], path = argv[2];
  if (mode == "page") {
    const ProgressView view = progressViewOf(gamesFor(path, kHistoryMaxGames).games);
    std::printf("chart %zu, best %.1f\n", view.chart.size(), view.bestWpm);
  } else if (mode == "adaptive") {
    constexpr std::size_t kRecentGames = 5;
    std::printf("%.1f WPM\n", recentWordsPerMinute(gamesFor(path, kRecentGames).games, kRecentGames));
  } else if (mode == "progress") {
    std::ostringstream out;
    const int status = reportProgress(path, out, std::cerr);
    std::printf("%zu bytes of report, status %d\n", out.str().size(), status);
  } else {
    return 2;
  }
  return 0;
}
