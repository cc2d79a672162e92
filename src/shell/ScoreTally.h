#pragma once
#include <cstdint>

#include "base/GameState.h"

// The counts of the current game. Every change goes through here and is
// mirrored into the GameState field of the same name.
class ScoreTally {
 public:
  explicit ScoreTally(GameState& state) : gameState(&state) {}

  void addWord(std::int32_t length);            // a typed word: score += n, correct += 1
  void chargeSpecialWord(std::int32_t length);  // VORTLE: score -= n / 2 when it can pay
  void countSpawn();                            // wordCount += 1
  void reset();                                 // a new game: all three to 0

  GameState* gameState;  // not owned
  std::int32_t score = 0;
  std::int32_t wordCount = 0;
  std::int32_t correctCount = 0;
};
