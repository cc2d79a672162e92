// The counts of the current game, mirrored into GameState.
#include "shell/ScoreTally.h"

void ScoreTally::addWord(std::int32_t length) {
  score += length;
  correctCount += 1;
  gameState->score = score;
  gameState->correctCount = correctCount;
}

void ScoreTally::chargeSpecialWord(std::int32_t length) {
  const std::int32_t cost = length / 2;
  if (score < cost) return;  // the score never goes negative
  score -= cost;
  gameState->score = score;
}

void ScoreTally::countSpawn() {
  wordCount += 1;
  gameState->wordCount = wordCount;
}

void ScoreTally::reset() {
  score = wordCount = correctCount = 0;
  gameState->score = gameState->wordCount = gameState->correctCount = 0;
}
