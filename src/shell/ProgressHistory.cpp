#include "shell/ProgressHistory.h"

#include <iostream>

#include "platform/HistoryAppend.h"

void ProgressHistory::record(const GameSummary& game) {
  const HistoryAppendResult result =
      appendHistoryLine(path, kHistoryHeader, historyLine(game), kHistoryMaxGames);
  if (result.saved) {
    gamesSaved += 1;
    return;
  }
  std::cerr << "vortle: the progress of this game was not saved to " << path << ": "
            << result.why << '\n';
}
