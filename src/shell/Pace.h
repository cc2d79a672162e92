#pragma once
// How hard the game pushes: how fast words fall and how often they come.
// Normal is the one pace the game always had; the others bend it for a
// beginner, for a skilled typist and for whoever is playing.
#include <array>
#include <optional>
#include <string>

enum class PaceKind { gentle, normal, rising, adaptive };

// The kind a name on the command line or in a page's address stands for.
std::optional<PaceKind> paceNamed(const std::string& name);
// "gentle", "normal", "rising", "adaptive": the name history.csv keeps.
const char* paceName(PaceKind kind);

// What the pace asks of the player at one moment of a game.
struct PaceDemand {
  float fallSpeed = 100.0f;          // pixels per second of play a falling word moves down
  double secondsBetweenWords = 5.0;  // counted seconds from one spawn attempt to the next
};

class Pace {
 public:
  // Seconds of play over which adaptive measures the player's speed.
  static constexpr int kWindowSeconds = 30;
  static constexpr double kShippedCharactersPerWord = 6.35;

  // The game so far: playSeconds of play (from 0 at each game's start) in
  // which charactersRight characters were typed right and wordsLanded words
  // landed. Sets `now`.
  void update(double playSeconds, double charactersRight, int wordsLanded = 0);
  // Adaptive's measure of the player, in words a minute (characters typed
  // right / 5 per minute of play) over the last kWindowSeconds of play; the
  // part of the window before the game began counts at recentWpm, or at a
  // newcomer's speed.
  double measuredWpm() const;
  // No word has landed in the last kWindowSeconds of play: the player keeps up.
  bool keepingUp() const;

  PaceKind kind = PaceKind::normal;
  // Adaptive: the player's recent speed, words a minute, from history.csv;
  // 0 for a player with none.
  double recentWpm = 0.0;
  // Characters of an average word of the list in play: how many characters
  // a word a given number of seconds asks for.
  double charactersPerWord = kShippedCharactersPerWord;
  PaceDemand now;  // the demand in force, as the last update set it

 private:
  void startGame();
  // Characters typed right and words landed by each whole second of play,
  // the last kWindowSeconds + 1 of them.
  std::array<double, kWindowSeconds + 1> charactersBySecond_{};
  std::array<int, kWindowSeconds + 1> landedBySecond_{};
  int secondsSampled_ = 0;    // whole seconds of this game sampled so far
  double playSeconds_ = 0.0;  // of the last update
  double charactersRight_ = 0.0;
  int wordsLanded_ = 0;
};
