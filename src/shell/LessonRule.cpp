// The unlock rule, the focus key and the keeping of a key's presses.
#include "shell/LessonRule.h"

#include <algorithm>

namespace {

// Turns the recent presses of each learned key into a standing, then uses the standings to decide
// whether a letter unlocks and which key needs work. keepPress fills the press windows,
// keyStanding reduces one window to its figures, and stageStandings does that for the learned
// letters on behalf of earnedNextLetter and focusKey. Nothing is cached, so a result reflects the
// stage as it is at the call.
constexpr double kSecondsPerMinute = 60.0;
constexpr double kCharactersPerWord = 5.0;

// Returns null for a letter with no entry. The pointer refers into stage.keys, so it must not be
// held while entries are added.
const LessonKeyPresses* keptPresses(const LessonLayoutStage& stage, const std::string& letter) {
  for (const LessonKeyPresses& key : stage.keys) {
    if (key.letter == letter) return &key;
  }
  return nullptr;
}

}  // namespace

double secondsPerKeyAt(double wordsPerMinute) {
  return kSecondsPerMinute / (wordsPerMinute * kCharactersPerWord);
}

KeyStanding keyStanding(const LessonKeyPresses& key, double secondsPerKey) {
  KeyStanding standing;
  standing.letter = key.letter;
  // Counts only the newest presses even if the list is longer than the window: with 23 entries and
  // a window of 20, reading starts at index 3.
  const std::size_t skip =
      key.recent.size() > kLessonPressesKept ? key.recent.size() - kLessonPressesKept : 0;
  std::size_t right = 0;
  std::size_t timed = 0;
  double timedSeconds = 0.0;
  for (std::size_t at = skip; at < key.recent.size(); ++at) {
    const LessonPress& press = key.recent[at];
    ++standing.presses;
    // A wrong press has already counted toward presses, so it lowers accuracy, but its time stays
    // out of the mean.
    if (!press.right) continue;
    ++right;
    if (press.millis >= 0) {
      ++timed;
      timedSeconds += press.millis / 1000.0;
    }
  }
  if (standing.presses > 0) standing.accuracy = static_cast<double>(right) / standing.presses;
  if (timed > 0) standing.seconds = timedSeconds / timed;

  const double pressShare = static_cast<double>(standing.presses) / kLessonMinPresses;
  const double accuracyShare = standing.accuracy / kLessonMinAccuracy;
  double speedShare = 0.0;
  if (standing.seconds) {
    // A mean of zero cannot be divided by, so it counts as twice the needed speed. With no timed
    // right press the share stays 0, and so does the margin.
    speedShare = *standing.seconds > 0.0 ? secondsPerKey / *standing.seconds : 2.0;
  }
  // Ten presses with nine right and a mean of 1.0 s against a 0.8 s target give shares of 1.0,
  // about 0.947 and 0.8, so the margin is 0.8.
  standing.margin = std::min({pressShare, accuracyShare, speedShare});
  standing.closeness = std::min(1.0, standing.margin);
  // Compares the measured values themselves, not the shares, so rounding in those divisions cannot
  // decide a key at the limit. 19 right of 20 passes; 18 of 19, about 0.947, does not.
  standing.met = standing.presses >= kLessonMinPresses && standing.accuracy >= kLessonMinAccuracy &&
                 standing.seconds && *standing.seconds <= secondsPerKey;
  return standing;
}

LessonLayoutStage firstLessonStage(const LessonKeyOrder& order) {
  LessonLayoutStage stage;
  stage.layout = order.layout;
  stage.learned = order.firstStage;
  return stage;
}

bool stageFitsOrder(const LessonLayoutStage& stage, const LessonKeyOrder& order) {
  if (stage.layout != order.layout || stage.learned < order.firstStage ||
      stage.learned > order.letters.size()) {
    return false;
  }
  const std::vector<std::string> learned = learnedLetters(stage, order);
  for (const LessonKeyPresses& key : stage.keys) {
    if (std::find(learned.begin(), learned.end(), key.letter) == learned.end()) return false;
  }
  return true;
}

std::vector<std::string> learnedLetters(const LessonLayoutStage& stage,
                                        const LessonKeyOrder& order) {
  // Clamped because stageFitsOrder relies on this function too, and other callers may hold a stage
  // whose count was not checked against this order.
  const std::size_t count = std::min(stage.learned, order.letters.size());
  return std::vector<std::string>(order.letters.begin(),
                                  order.letters.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<KeyStanding> stageStandings(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                                        double secondsPerKey) {
  std::vector<KeyStanding> standings;
  for (const std::string& letter : learnedLetters(stage, order)) {
    const LessonKeyPresses* kept = keptPresses(stage, letter);
    standings.push_back(keyStanding(kept ? *kept : LessonKeyPresses{letter, {}}, secondsPerKey));
  }
  return standings;
}

bool earnedNextLetter(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                      double secondsPerKey) {
  const std::vector<KeyStanding> standings = stageStandings(stage, order, secondsPerKey);
  // all_of is true for an empty list, so without the first test a stage with no learned letters
  // would earn one.
  return !standings.empty() && std::all_of(standings.begin(), standings.end(),
                                           [](const KeyStanding& key) { return key.met; });
}

std::optional<std::string> addEarnedLetter(LessonLayoutStage& stage, const LessonKeyOrder& order,
                                           double secondsPerKey) {
  if (stage.learned >= order.letters.size() || !earnedNextLetter(stage, order, secondsPerKey)) {
    return std::nullopt;
  }
  // The old count is the index of the first unlearned letter: with 8 learned, this returns
  // letters[8] and leaves the count at 9. The size test above keeps that index in range.
  return order.letters[stage.learned++];
}

std::string focusKey(const LessonLayoutStage& stage, const LessonKeyOrder& order,
                     double secondsPerKey) {
  const std::vector<KeyStanding> standings = stageStandings(stage, order, secondsPerKey);
  std::string focus;
  double least = 0.0;
  for (const KeyStanding& key : standings) {
    // Using <= lets a later letter take a tie. The empty test accepts the first key whatever its
    // margin, since least holds no real value yet.
    if (focus.empty() || key.margin <= least) {
      focus = key.letter;
      least = key.margin;
    }
  }
  return focus;
}

std::string nextLetter(const LessonLayoutStage& stage, const LessonKeyOrder& order) {
  return stage.learned < order.letters.size() ? order.letters[stage.learned] : std::string();
}

void keepPress(LessonLayoutStage& stage, const std::string& letter, LessonPress press) {
  LessonKeyPresses* key = nullptr;
  for (LessonKeyPresses& kept : stage.keys) {
    if (kept.letter == letter) key = &kept;
  }
  if (!key) {
    stage.keys.push_back(LessonKeyPresses{letter, {}});
    // Taken after the push, because growing the vector can move its elements.
    key = &stage.keys.back();
  }
  key->recent.push_back(press);
  if (key->recent.size() > kLessonPressesKept) key->recent.erase(key->recent.begin());
}
