#pragma once
// A player of a given speed, on the game's own clock: the oldest falling word
// it can still finish, a character every 12 / W seconds for W words a
// minute, 0.4 s to take in each new word, and one key in twenty wrong (then
// Backspace). Deterministic: its mistakes come from its own seeded generator.
#include <cstdint>
#include <random>
#include <string>

#include "shell/Game.h"
#include "shell/Pace.h"

class SimulatedTypist {
 public:
  explicit SimulatedTypist(double wordsPerMinute, std::uint32_t seed = 20270102);

  // Presses at most one key due by `seconds` on the game's clock, reading the
  // words and the typed text as the screen shows them. The key's events are
  // queued for the next frame's poll.
  void act(const Game& game, double seconds);

  double wordsPerMinute;
  double secondsPerKey;          // 12 / W: five characters a word, sixty seconds a minute
  double reactionSeconds = 0.4;  // before the first key of a new word
  double wrongKeyChance = 0.05;  // 95 % accuracy
  double nextKeySeconds = 0.0;   // when the next key may come
  // The word being typed; empty for none. Of two falling words with its
  // text, the game takes the older, and so does the typist.
  std::string targetWord;
  std::mt19937 random;

 private:
  const TextBlock* findTarget(const Game& game) const;
  const TextBlock* chooseTarget(const Game& game) const;
  bool canFinish(const Game& game, const TextBlock& word) const;
};

// One game played by a typist from its first word to game over, or to the limit.
struct TypistGame {
  double playSeconds = 0.0;  // of play, the game's own
  bool ended = false;        // game over came before the limit
  std::int32_t spawned = 0;
  std::int32_t typed = 0;
  std::int32_t landed = 0;
  std::int32_t score = 0;
  double typingWpm = 0.0;  // the typing speed the game counted
  double wpm = 0.0;        // and its speed over the whole play time
  // Of the words whose fall ended, the share typed rather than landed.
  double typedShare() const;
};

// A history.csv of `games` games played at wpm words a minute.
std::string historyAt(double wpm, int games);

// Plays one game at the pace with the shipped word list, in a scratch folder
// holding every file the game loads (and the history given, for adaptive).
// The game's generator is seeded from wordSeed before every frame, so one
// seed always plays the same words at the same places. Frames are frameMs of
// the fake clock apart; the typist slips on a key with wrongKeyChance.
TypistGame playWithTypist(PaceKind pace, double wordsPerMinute, double limitSeconds,
                          const std::string& history = std::string(), unsigned wordSeed = 1,
                          std::uint32_t frameMs = 20, double wrongKeyChance = 0.05);
