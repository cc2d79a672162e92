#pragma once
// A learner taking lessons, on the game's own clock: each key's time to type
// falls with practice by the power law of practice (t0 * n^-0.3, floored at
// 0.12 s; t0 is 0.8 s on the home row, 1.2 s elsewhere), and a set share of
// its keys are right. A masher presses a key every 0.1 s, half of them right.
// One key can get worse instead, slower and less accurate with every press.
// Deterministic: its mistakes come from its own seeded generator.
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/LessonFile.h"
#include "shell/LessonKeys.h"
#include "shell/LessonRecorder.h"

struct LearnerModel {
  double homeRowSeconds = 0.8;
  double farSeconds = 1.2;
  double practiceExponent = -0.3;
  double floorSeconds = 0.12;
  double accuracy = 0.97;
  double reactionSeconds = 0.5;  // before a word's first key
  bool masher = false;           // 0.1 s a key, 50 % right, no practice
  std::string worseningKey;      // empty: every key improves
};

class SimulatedLearner {
 public:
  SimulatedLearner(LearnerModel model, const LessonKeyOrder& order, std::uint32_t seed);

  // Types a lesson's words into the stage's kept presses, starting at
  // `clock` seconds, which it moves on. A wrong key is put right at once.
  void typeLesson(const std::vector<std::string>& words, LessonLayoutStage& stage, double& clock);

  double secondsFor(const std::string& letter) const;
  double accuracyFor(const std::string& letter) const;

  LearnerModel model;
  std::vector<std::string> homeRow;
  std::map<std::string, std::size_t> practice;  // presses of each key so far
  std::mt19937 random;
  LessonRecorder recorder;
};

// Lessons taken by a learner on a layout, from its first stage.
struct LearnerRun {
  // lessonOfLetter[i]: the lesson after which the i-th letter of the order
  // came (0 for the first stage); empty past the last letter reached.
  std::vector<std::size_t> lessonOfLetter;
  std::size_t lessons = 0;
  std::size_t finalLearned = 0;
  bool stageEverShrank = false;
};
LearnerRun runLearner(const LearnerModel& model, const std::string& layout,
                      const std::vector<std::string>& listWords, std::size_t maxLessons,
                      std::uint32_t seed, double targetWpm = 15.0);

// Every word of a shipped list (all categories), read from the source tree's assets.
std::vector<std::string> shippedListWords(const std::string& fileName);
