#pragma once
// Practise my misses: a game of the words that got away in the last games,
// each as often as it got away, then words of the list rich in the keys
// missed most.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "data/HistoryFile.h"

// Games whose words that got away are practised.
constexpr std::size_t kPracticeGames = 10;
// Keys missed most that make a list word rich, and the richest words kept.
constexpr std::size_t kPracticeKeys = 5;
constexpr std::size_t kPracticeRichWords = 30;

struct PracticeWords {
  std::vector<std::string> missed;  // oldest game's first, in the order they landed
  std::vector<std::string> rich;    // richest first
};

// The words to practise from a history (oldest game first) and the list in play.
PracticeWords practiceWordsOf(const std::vector<GameSummary>& games,
                              const std::vector<std::string>& listWords);

// The words of a game that falls words in a set order: practice, or a lesson.
class WordQueue {
 public:
  // The next word; empty when the queue has given its last (a lesson's end).
  std::string take();
  bool active() const { return !words.empty() || !repeat.empty(); }
  void clear();

  std::vector<std::string> words;   // given once each, in order
  std::vector<std::string> repeat;  // then these, round and round, shuffled each round
  std::size_t given = 0;
  std::mt19937 random;

 private:
  std::vector<std::string> round_;
};
