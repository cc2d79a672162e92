// The paces against simulated typists: for each pace and speed, how long a
// game lasts (stopped at 30 minutes), the share of words typed and the score,
// as a Markdown table for docs/performance.md. Every game is the same game
// at every run: the typist and the game's words are seeded.
#include <cstdio>
#include <cstdlib>

#include "SimulatedTypist.h"

namespace {

constexpr double kLimitSeconds = 30 * 60;
constexpr int kHistoryGames = 5;
constexpr double kSpeeds[] = {5, 6, 10, 20, 40, 60, 80, 100, 120};
constexpr PaceKind kPaces[] = {PaceKind::gentle, PaceKind::normal, PaceKind::rising,
                               PaceKind::adaptive};

// SEED=N in the environment plays other words; 1 is the table's.
unsigned wordSeed() {
  const char* seed = std::getenv("SEED");
  return seed ? static_cast<unsigned>(std::atoi(seed)) : 1u;
}

void printRow(const char* pace, double wpm, const TypistGame& game) {
  const int seconds = static_cast<int>(game.playSeconds);
  std::printf("| %s | %.0f | %s%d:%02d | %.0f %% (%d of %d) | %d |\n", pace, wpm,
              game.ended ? "" : "> ", seconds / 60, seconds % 60, 100.0 * game.typedShare(),
              game.typed, game.typed + game.landed, game.score);
  std::fflush(stdout);
}

}  // namespace

int main() {
  const unsigned seed = wordSeed();
  std::printf("| pace | WPM | game | typed | score |\n|---|---:|---:|---:|---:|\n");
  for (PaceKind pace : kPaces) {
    for (double wpm : kSpeeds) {
      printRow(paceName(pace), wpm, playWithTypist(pace, wpm, kLimitSeconds, "", seed));
    }
  }
  // A player back for more: five games at their own speed in the history.
  for (double wpm : kSpeeds) {
    printRow("adaptive, with a history", wpm,
             playWithTypist(PaceKind::adaptive, wpm, kLimitSeconds, historyAt(wpm, kHistoryGames),
                            seed));
  }
  return 0;
}
