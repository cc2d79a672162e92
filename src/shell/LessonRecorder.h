#pragma once
// Turns a lesson's typing into kept presses: which learned key the word asked
// for, whether it came, and how long it took since the word's previous key.
#include <cstddef>
#include <optional>
#include <string>

#include "data/LessonFile.h"

class LessonRecorder {
 public:
  // A character typed at `seconds` of the game's clock. `expected` is the
  // letter the word being typed needed next; it is empty once the typed text
  // matches no word, and then nothing is kept, so keys mashed into a wrong
  // text count for nothing. `firstOfWord`: nothing of the word was typed
  // before; such a key is kept untimed, so the wait for a word never counts.
  void keyTyped(LessonLayoutStage& stage, const std::string& expected, const std::string& typed,
                double seconds, bool firstOfWord);
  // A key that types no letter (Backspace, Return) still ends the time of the
  // one before it.
  void otherKey(double seconds);
  // A new lesson: its tallies start again.
  void startLesson();

  std::optional<double> previousPress;  // seconds of the latest key of the word
  std::size_t right = 0;                // kept presses of the lesson
  std::size_t wrong = 0;
  // The lesson's typing time: the sum of its timed presses.
  double timedSeconds = 0.0;
  std::size_t timedPresses = 0;
};
