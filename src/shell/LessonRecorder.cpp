// A lesson's key presses, each put to the learned key the word asked for.
#include "shell/LessonRecorder.h"

#include <cmath>

#include "base/GlyphSet.h"
#include "shell/LessonRule.h"

// Measures each key against the press before it and files the result under the expected letter
// through keepPress. The clock moves on before the empty-expected check, so a key that is not kept
// still ends the previous gap. startLesson clears the clock and tallies together.
void LessonRecorder::keyTyped(LessonLayoutStage& stage, const std::string& expected,
                              const std::string& typed, double seconds, bool firstOfWord) {
  const std::optional<double> previous = previousPress;
  previousPress = seconds;
  if (expected.empty()) return;
  LessonPress press;
  press.right = capitalOf(typed) == capitalOf(expected);
  if (!firstOfWord && previous && seconds >= *previous) {
    const double millis = std::round((seconds - *previous) * 1000.0);
    // The comparison runs before the cast, so a very long pause cannot overflow the 32-bit value.
    press.millis = millis > kLessonMaxMillis ? kLessonMaxMillis : static_cast<std::int32_t>(millis);
    if (press.right) {
      timedSeconds += millis / 1000.0;
      ++timedPresses;
    }
  }
  keepPress(stage, capitalOf(expected), press);
  ++(press.right ? right : wrong);
}

void LessonRecorder::otherKey(double seconds) {
  previousPress = seconds;
}

void LessonRecorder::startLesson() {
  previousPress.reset();
  right = 0;
  wrong = 0;
  timedSeconds = 0.0;
  timedPresses = 0;
}
