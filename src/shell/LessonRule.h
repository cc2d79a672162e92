#pragma once
// When a lesson's player has earned the next letter, and which learned key
// needs the most work. Pure functions of the kept presses, so one table of
// cases pins the rule down.
//
// The rule: every learned key has at least kLessonMinPresses presses kept, at
// least 95 % of its latest kLessonPressesKept (20) presses were right, and its
// time to type (the mean over its kept right presses that were timed) is
// within the target. A key's time to type is the time since the previous key
// press of the same word, so a word's first key is never timed and the wait
// for a word never counts. Mashing keys quickly at low accuracy fails the
// accuracy half, whatever its speed. The stage only ever grows.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/LessonFile.h"
#include "shell/LessonKeys.h"

constexpr std::size_t kLessonMinPresses = 10;
constexpr double kLessonMinAccuracy = 0.95;
constexpr double kDefaultLearnTargetWpm = 15.0;
// Five characters a word: 15 WPM is a key every 0.8 s.
double secondsPerKeyAt(double wordsPerMinute);

// How one learned key stands against the rule.
struct KeyStanding {
  std::string letter;
  std::size_t presses = 0;        // kept
  double accuracy = 0.0;          // right share of the kept presses; 0 with none
  std::optional<double> seconds;  // mean time to type of the timed right presses
  bool met = false;               // all three halves of the rule
  // How near the key is to the target, 0 to 1 (1: met): the worst of its
  // presses, accuracy and speed, each as a share of what the rule asks.
  double closeness = 0.0;
  // The same without the cap at 1, so that of keys that all meet the rule
  // the one with least to spare can be told.
  double margin = 0.0;
};
KeyStanding keyStanding(const LessonKeyPresses& key, double secondsPerKey);

// The first stage of a layout: its resting letters, nothing pressed yet.
LessonLayoutStage firstLessonStage(const LessonKeyOrder& order);
// Whether a kept stage fits the layout's order: learned within the first stage
// and the whole order, and presses only for learned letters.
bool stageFitsOrder(const LessonLayoutStage& stage, const LessonKeyOrder& order);

// The learned letters of a stage, in teaching order.
std::vector<std::string> learnedLetters(const LessonLayoutStage& stage,
                                        const LessonKeyOrder& order);
// Each learned key's standing, in teaching order (a key never pressed has none kept).
std::vector<KeyStanding> stageStandings(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                                        double secondsPerKey);

// The unlock rule: every learned key meets it.
bool earnedNextLetter(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                      double secondsPerKey);

// After a lesson: adds the next letter when it is earned and there is one,
// and gives it; otherwise nothing, and the stage is as it was.
std::optional<std::string> addEarnedLetter(LessonLayoutStage& stage, const LessonKeyOrder& order,
                                           double secondsPerKey);

// The learned key furthest from the target: the least margin, the newer
// letter of two alike.
std::string focusKey(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                     double secondsPerKey);
// The letter the next stage adds, or empty when every letter is learned.
std::string nextLetter(const LessonLayoutStage& stage, const LessonKeyOrder& order);

// Keeps one press of a learned key, forgetting the oldest past kLessonPressesKept.
void keepPress(LessonLayoutStage& stage, const std::string& letter, LessonPress press);
