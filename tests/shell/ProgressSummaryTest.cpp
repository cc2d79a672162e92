#include <gtest/gtest.h>

#include "shell/ProgressSummary.h"

namespace {

GameSummary missing(std::vector<std::pair<std::string, std::int32_t>> keys) {
  GameSummary game;
  game.missedKeys = std::move(keys);
  return game;
}

}  // namespace

// The keys missed most add up over the last ten games only, most first, ties
// in the order first seen; the space bar the history names is its tile.
TEST(ProgressSummaryTest, KeysMissedMostAddUpOverTheLastTenGames) {
  std::vector<GameSummary> games;
  games.push_back(missing({{"Q", 50}}));  // eleventh from the end: left out
  games.push_back(missing({{"E", 3}, {"R", 1}}));
  for (int i = 0; i < 8; ++i) games.push_back(missing({}));
  games.push_back(missing({{"Space", 2}, {"R", 2}, {"\xC3\x89", 3}}));
  const auto keys = keysMissedMost(games, kMissedKeysGames);
  using Keys = std::vector<std::pair<std::string, std::int64_t>>;
  EXPECT_EQ(keys, (Keys{{"E", 3}, {"R", 3}, {"\xC3\x89", 3}, {"Space", 2}}));

  const ProgressView view = progressViewOf(games);
  ASSERT_EQ(view.missedKeys.size(), 4u);
  EXPECT_EQ(view.missedKeys[3].character, " ");
  EXPECT_EQ(view.missedKeys[3].count, 2);

  games.push_back(missing({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}));
  EXPECT_EQ(progressViewOf(games).missedKeys.size(), ProgressView::kKeysShown);
  EXPECT_FALSE(progressViewOf({}).hasGames);
}

// The page's typing speeds: the latest game's, each charted game's, and the
// fastest of the charted ones, which the scale must reach.
TEST(ProgressSummaryTest, TypingSpeedsOfTheLatestGameAndTheChart) {
  std::vector<GameSummary> games(ProgressView::kChartGames + 2);
  for (std::size_t i = 0; i < games.size(); ++i) {
    games[i].wpm = 10.0;
    games[i].typingWpm = static_cast<double>(i);
  }
  games[0].typingWpm = 500.0;  // older than the chart: not on its scale
  const ProgressView view = progressViewOf(games);
  EXPECT_DOUBLE_EQ(view.typingWpm, 31.0);
  EXPECT_DOUBLE_EQ(view.wpm, 10.0);
  ASSERT_EQ(view.chart.size(), ProgressView::kChartGames);
  EXPECT_DOUBLE_EQ(view.chart.front().typingWpm, 2.0);
  EXPECT_DOUBLE_EQ(view.chart.back().typingWpm, 31.0);
  EXPECT_DOUBLE_EQ(view.bestTypingWpm, 31.0);
}
