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

void printGameLength(const TypistGame& game) {
  const int seconds = static_cast<int>(game.playSeconds);
  std::printf(" %s%d:%02d |", game.ended ? "" : "> ", seconds / 60, seconds % 60);
}

}  // namespace

int main() {
  std::printf("| pace | WPM | game | typed | score |\n|---|---:|---:|---:|---:|\n");
  for (PaceKind pace : kPaces) {
    for (double wpm : kSpeeds) {
      const TypistGame game = playWithTypist(
          pace, wpm, kLimitSeconds, "", std::getenv("SEED") ? std::atoi(std::getenv("SEED")) : 1);
      std::printf("| %s | %.0f |", paceName(pace), wpm);
      printGameLength(game);
      std::printf(" %.0f %% (%d of %d) | %d |\n", 100.0 * game.typedShare(), game.typed,
                  game.typed + game.landed, game.score);
      std::fflush(stdout);
    }
  }
  // A player back for more: five games at their own speed in the history.
  for (double wpm : kSpeeds) {
    const TypistGame game =
        playWithTypist(PaceKind::adaptive, wpm, kLimitSeconds, historyAt(wpm, kHistoryGames));
    std::printf("| adaptive, with a history | %.0f |", wpm);
    printGameLength(game);
    std::printf(" %.0f %% (%d of %d) | %d |\n", 100.0 * game.typedShare(), game.typed,
                game.typed + game.landed, game.score);
    std::fflush(stdout);
  }
  return 0;
}
