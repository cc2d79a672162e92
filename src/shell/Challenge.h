#pragma once
// One challenge for a whole class: with a seed, the words of each game, their
// places and their colours come from a sequence of the seed's own, so every
// player who starts with the same seed, list and pace sees the same game, and
// the same second game after it. The sequence is made here, by hand, so that
// the desktop and the browser draw exactly the same numbers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The longest seed, in bytes: a class's name, not a text.
constexpr std::size_t kMaxSeedBytes = 64;

// Why a seed cannot be a challenge's name, or empty when it can: 1 to
// kMaxSeedBytes bytes of UTF-8 with no control character, so that it shows
// as it was typed on the page and in history.csv.
std::string seedProblem(std::string_view seed);

// What one spawned word takes from the sequence.
struct ChallengeDraw {
  std::int32_t x = 0;      // the block's left edge, firstX .. firstX + xRange - 1
  std::size_t pick = 0;    // the word, below the pool's size
  std::size_t colour = 0;  // the block's colour, below the palette's size
};

class Challenge {
 public:
  // Each counted game of the run starts the sequence of its number afresh:
  // the run's first game is the same for everyone, and so is its second.
  void startGame();
  // The next word's place, word and colour. poolSize and paletteSize are at least 1.
  ChallengeDraw nextWord(std::int32_t firstX, std::int32_t xRange, std::size_t poolSize,
                         std::size_t paletteSize);

  std::optional<std::string> seed;  // none: words come as they always have
  std::int32_t gamesStarted = 0;    // counted games of this run so far
  std::uint64_t state = 0;          // the sequence's position within the game

 private:
  std::uint64_t next();
};
