#pragma once
// What the progress page and the --progress report draw from a history.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/HistoryFile.h"
#include "ui/ProgressPage.h"

// Games the keys missed most are counted over.
constexpr std::size_t kMissedKeysGames = 10;

// Where the last `last` games start among these.
std::size_t firstOfLast(const std::vector<GameSummary>& games, std::size_t last);

// The characters missed in the last `lastGames` games, added up, most first
// (ties in the order first seen).
std::vector<std::pair<std::string, std::int64_t>> keysMissedMost(
    const std::vector<GameSummary>& games, std::size_t lastGames);

// The mean speed of the last `lastGames` games, words a minute; 0 with none.
double recentWordsPerMinute(const std::vector<GameSummary>& games, std::size_t lastGames);

// The page's content for these games, oldest first; the last is the latest.
ProgressView progressViewOf(const std::vector<GameSummary>& games);
