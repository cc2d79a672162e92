// A learner taking lessons on the game's own clock.
#include "SimulatedLearner.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/Utf8.h"
#include "data/WordList.h"
#include "shell/LessonRule.h"
#include "shell/LessonWords.h"

namespace {

constexpr double kMasherSeconds = 0.1;
constexpr double kMasherAccuracy = 0.5;
// A positive exponent, so time grows with presses: after 10 of them the key takes about twice as
// long.
constexpr double kWorseningGrowth = 0.3;
constexpr double kWorseningAccuracyLoss = 0.004;
// Must stay above zero, or typeLesson's retry loop could never get a right key. From 0.97, losing
// 0.004 a press, the limit is reached at press 168.
constexpr double kLowestAccuracy = 0.3;

// The top 24 of 32 random bits give a value from 0 up to but not including 1, so an accuracy of
// 1.0 never slips. Unlike std::uniform_real_distribution, this yields the same numbers with every
// standard library.
double chance(std::mt19937& random) {
  return (random() >> 8) / static_cast<double>(1u << 24);
}

}  // namespace

SimulatedLearner::SimulatedLearner(LearnerModel model, const LessonKeyOrder& order,
                                   std::uint32_t seed)
    : model(std::move(model)),
      homeRow(order.letters.begin(),
              order.letters.begin() + static_cast<std::ptrdiff_t>(order.firstStage)),
      random(seed) {}

// A key never pressed counts as pressed once, so it takes its full starting time. With the default
// model a home row key takes 0.8 s at first and about 0.4 s after 10 presses. The worsening key
// skips the floor, as its time only rises.
double SimulatedLearner::secondsFor(const std::string& letter) const {
  if (model.masher) return kMasherSeconds;
  const auto found = practice.find(letter);
  const double presses = found == practice.end() ? 1.0 : std::max<double>(1.0, found->second);
  const bool home = std::find(homeRow.begin(), homeRow.end(), letter) != homeRow.end();
  const double start = home ? model.homeRowSeconds : model.farSeconds;
  if (letter == model.worseningKey) return start * std::pow(presses, kWorseningGrowth);
  return std::max(model.floorSeconds, start * std::pow(presses, model.practiceExponent));
}

double SimulatedLearner::accuracyFor(const std::string& letter) const {
  if (model.masher) return kMasherAccuracy;
  if (letter == model.worseningKey) {
    const auto found = practice.find(letter);
    const double presses = found == practice.end() ? 0.0 : static_cast<double>(found->second);
    return std::max(kLowestAccuracy, model.accuracy - kWorseningAccuracyLoss * presses);
  }
  return model.accuracy;
}

void SimulatedLearner::typeLesson(const std::vector<std::string>& words, LessonLayoutStage& stage,
                                  double& clock) {
  recorder.startLesson();
  for (const std::string& word : words) {
    clock += model.reactionSeconds;
    bool reacted = true;  // the reaction's wait stands in for the first key's time
    for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
      const std::string letter = characterAt(word, at);
      // Accuracy is asked for again on each try, because every wrong press also counts as practice
      // and changes the worsening key's odds.
      const bool first = at == 0;  // the typed text is empty before it, even after a Backspace
      // Wrong first: some other key, then Backspace, then the right one.
      while (chance(random) >= accuracyFor(letter)) {
        if (!reacted) clock += secondsFor(letter);
        reacted = false;
        recorder.keyTyped(stage, letter, "#", clock, first);
        // Backspace is given the same time as the letter. A slip on a word's first key therefore
        // costs two key times beyond the reaction: Backspace and the right key.
        clock += secondsFor(letter);
        recorder.otherKey(clock);
        ++practice[letter];
      }
      if (!reacted) clock += secondsFor(letter);
      reacted = false;
      recorder.keyTyped(stage, letter, letter, clock, first);
      ++practice[letter];
    }
  }
}

LearnerRun runLearner(const LearnerModel& model, const std::string& layout,
                      const std::vector<std::string>& listWords, std::size_t maxLessons,
                      std::uint32_t seed, double targetWpm) {
  // The result is used unchecked, so layout must be one that lessonKeyOrder knows.
  const LessonKeyOrder order = *lessonKeyOrder(layout);
  const double target = secondsPerKeyAt(targetWpm);
  SimulatedLearner learner(model, order, seed);
  // Word choice has its own generator, so an extra slip by the learner does not shift the draws
  // that pick the next words.
  std::mt19937 wordRandom(seed ^ 0x9e3779b9u);
  LessonLayoutStage stage = firstLessonStage(order);
  LearnerRun run;
  // The first stage's letters fill the front with 0, so a letter pushed later lands at its own
  // index in the order.
  run.lessonOfLetter.assign(order.firstStage, 0);
  double clock = 0.0;
  while (run.lessons < maxLessons && stage.learned < order.letters.size()) {
    const std::vector<std::string> learned = learnedLetters(stage, order);
    std::vector<std::size_t> kept;
    for (const KeyStanding& key : stageStandings(stage, order, target)) {
      // Presses are capped at the minimum a lesson asks for, so practice beyond it makes no
      // difference to the word choice.
      kept.push_back(std::min(key.presses, kLessonMinPresses));
    }
    const LessonWordChoice choice =
        chooseLessonWords(listWords, learned, focusKey(stage, order, target), wordRandom, kept);
    const std::size_t before = stage.learned;
    learner.typeLesson(choice.words, stage, clock);
    ++run.lessons;
    // Lessons are counted before this, so the first one is number 1 and 0 stays reserved for the
    // first stage.
    if (addEarnedLetter(stage, order, target)) run.lessonOfLetter.push_back(run.lessons);
    if (stage.learned < before) run.stageEverShrank = true;
  }
  run.finalLearned = stage.learned;
  return run;
}

std::vector<std::string> shippedListWords(const std::string& fileName) {
  std::ifstream in(std::string(VORTLE_ASSET_DIR) + "/" + fileName, std::ios::binary);
  WordList list;
  list.readWordList(in);
  std::vector<std::string> words;
  for (const std::string& line : list.lines) {
    // The list's lines include category headers; a negative category marks a plain word.
    if (wordHeaderCategory(line) < 0) words.push_back(line);
  }
  return words;
}
