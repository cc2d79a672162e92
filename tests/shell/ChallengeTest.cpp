// A class's challenge: the seed's words, places and colours, the same for
// every player and every frame rate, and each game of a run its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/HistoryFile.h"
#include "platform/Keyboard.h"
#include "shell/Challenge.h"

namespace {

constexpr const char* kWords =
    "#ANIMALS\nCAT\nDOG\nEMU\n#PLACES\nPARIS\nROME\n#THINGS\nLAMP\nCUP\n#MUSIC\nDRUM\n";

// What a player sees of a word as it comes.
struct SeenWord {
  std::string text;
  std::int32_t x;
  std::string colour;
  bool operator==(const SeenWord& o) const {
    return text == o.text && x == o.x && colour == o.colour;
  }
};

std::vector<SeenWord> drawsOf(const std::string& seed, int game, std::size_t count) {
  Challenge challenge;
  challenge.seed = seed;
  for (int i = 0; i < game; ++i) challenge.startGame();
  std::vector<SeenWord> seen;
  for (std::size_t i = 0; i < count; ++i) {
    const ChallengeDraw d = challenge.nextWord(20, 400, 1000, 7);
    seen.push_back({std::to_string(d.pick), d.x, std::to_string(d.colour)});
  }
  return seen;
}

// The first words of each of a run's games, played from the start screen
// with frames of frameMs: Left starts the first game, Right each next one.
std::vector<std::vector<SeenWord>> playRun(const std::optional<std::string>& seed,
                                           std::uint32_t frameMs, std::uint32_t startMs,
                                           int games, std::size_t wordsEach) {
  GameHarness h;
  h.host.now = startMs;
  h.frameMs = frameMs;
  h.game.challenge.seed = seed;
  EXPECT_EQ(h.startUp(), 0);
  std::vector<std::vector<SeenWord>> run;
  for (int g = 0; g < games; ++g) {
    h.tapHeld(g == 0 ? kScancodeLeft : kScancodeRight);
    std::vector<SeenWord> seen;
    while (seen.size() < wordsEach) {
      const int before = h.game.gameState.wordCount;
      h.frame();
      if (h.game.gameState.wordCount == before) continue;
      const TextBlock& word = h.game.fallingWords.back();
      seen.push_back({word.word, word.AABB.x, word.color});
      // Typed away at once, so the pile never ends the game.
      h.game.fallingWords.clear();
    }
    run.push_back(seen);
  }
  return run;
}

}  // namespace

TEST(Challenge, ASeedIsShortPrintableUtf8) {
  const struct {
    std::string seed;
    bool accepted;
  } cases[] = {
      {"Class 7B", true},
      {"Été 2027 — 5e", true},
      {std::string(kMaxSeedBytes, 'x'), true},
      {"", false},
      {std::string(kMaxSeedBytes + 1, 'x'), false},
      {"two\nlines", false},
      {"tab\there", false},
      {"del\x7f", false},
      {"next line \xC2\x85", false},
      {"latin-1 \xE9t\xE9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seedProblem(c.seed).empty(), c.accepted) << c.seed << ": " << seedProblem(c.seed);
  }
}

TEST(Challenge, TheSameSeedDrawsTheSameSequenceAndEachGameItsOwn) {
  EXPECT_TRUE(drawsOf("Class 7B", 1, 20) == drawsOf("Class 7B", 1, 20));
  EXPECT_TRUE(drawsOf("Class 7B", 2, 20) == drawsOf("Class 7B", 2, 20));
  EXPECT_FALSE(drawsOf("Class 7B", 1, 20) == drawsOf("Class 7B", 2, 20));
  EXPECT_FALSE(drawsOf("Class 7B", 1, 20) == drawsOf("Class 7C", 1, 20));
  EXPECT_FALSE(drawsOf("a", 12, 20) == drawsOf("a1", 2, 20));
  for (const SeenWord& d : drawsOf("Class 7B", 1, 200)) {
    EXPECT_GE(d.x, 20);
    EXPECT_LE(d.x, 419);
    EXPECT_LT(std::stoi(d.colour), 7);
  }
}

// The numbers themselves, so that no build (the browser's, Windows') and no
// later version draws other ones for the same seed: a class mixing machines
// still plays one game. Worked out apart from the game's code, with Python's
// integers: FNV-1a 64 of "Class 7B", a zero byte and "1", then SplitMix64.
TEST(Challenge, TheSequenceIsTheSameOnEveryMachine) {
  const std::vector<SeenWord> expected = {{"157", 363, "0"}, {"749", 173, "3"}, {"171", 59, "6"}};
  EXPECT_TRUE(drawsOf("Class 7B", 1, 3) == expected);
}

TEST(Challenge, EveryPlayerWithTheSeedSeesTheSameGamesAtAnyFrameRate) {
  ScratchDir dir("challenge");
  writeGameFiles(dir.path, kWords, "0\n");
  const auto at60 = playRun("Class 7B", 16, 1000, 3, 6);
  const auto at30 = playRun("Class 7B", 33, 987654, 3, 6);
  const auto at144 = playRun("Class 7B", 7, 42, 3, 6);
  EXPECT_TRUE(at60 == at30);
  EXPECT_TRUE(at60 == at144);
  EXPECT_FALSE(at60[0] == at60[1]) << "each game of a run is its own";
  EXPECT_FALSE(at60 == playRun("Class 7C", 16, 1000, 3, 6)) << "another seed, other games";
  // Without a seed the words come from the clock, as they always have.
  EXPECT_FALSE(playRun(std::nullopt, 16, 1000, 1, 6) == playRun(std::nullopt, 33, 5000, 1, 6));
}

TEST(Challenge, TheHistoryLineNamesTheSeed) {
  ScratchDir dir("challenge-history");
  writeGameFiles(dir.path, kWords, "0\n");
  GameHarness h;
  h.game.challenge.seed = "Class 7B";
  ASSERT_EQ(h.startUp(), 0);
  h.tapHeld(kScancodeLeft);
  h.type("X");
  h.tapHeld(kScancodeRight);  // ends the first game
  const HistoryReading reading = readHistory(readText(dir.path / "history.csv"));
  ASSERT_EQ(reading.games.size(), 1u);
  EXPECT_EQ(reading.games[0].seed, "Class 7B");
}
