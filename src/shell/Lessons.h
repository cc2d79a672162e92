#pragma once
// The lesson mode: which layout is taught, what every layout has learned so
// far, the lesson in play and the card shown when it ends. Plain code: the
// game hands it the words' ends, the keys and the clock.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/LessonFile.h"
#include "shell/LessonKeys.h"
#include "shell/LessonRecorder.h"
#include "shell/LessonRule.h"
#include "shell/PracticeWords.h"
#include "ui/LessonCard.h"

class Lessons {
 public:
  // The kept lessons from lessons.txt's bytes, or none when there is no file
  // (fileExisted false). A torn or foreign file is dropped for the first
  // stage and says so in `message`, for standard error.
  void loadStore(const std::string& text, bool fileExisted, std::string& message);
  // Chooses the layout taught: one lessons know, else us. Its kept stage, or
  // the first when it has none or the kept one does not fit its order.
  void chooseLayout(const std::string& layout, std::string& message);

  // A new lesson's words, from the list in play's words.
  void startLesson(const std::vector<std::string>& listWords);
  // A key typed in the lesson; see LessonRecorder::keyTyped.
  void keyTyped(const std::string& expected, const std::string& typed, double seconds,
                bool firstOfWord);
  void otherKey(double seconds) { recorder.otherKey(seconds); }
  // Every word of the lesson has fallen and none is left in play.
  bool lessonDone(std::size_t wordsInPlay) const;
  // The lesson's end: the next letter when it was earned, and the card.
  void finishLesson();
  // lessons.txt's bytes for what is kept now.
  std::string storeText() const { return lessonFileText(store); }

  LessonLayoutStage& stage();
  const LessonLayoutStage& stage() const;
  std::vector<std::string> learned() const { return learnedLetters(stage(), order); }
  std::string focus() const { return focusKey(stage(), order, secondsPerKey); }
  std::string upcoming() const { return nextLetter(stage(), order); }

  bool enabled = false;  // --learn, ?learn=1, Lessons in Options
  double secondsPerKey = secondsPerKeyAt(kDefaultLearnTargetWpm);
  LessonKeyOrder order = *lessonKeyOrder("us");
  LessonStore store;
  LessonRecorder recorder;
  WordQueue words;        // the lesson's, in the order they fall
  bool inLesson = false;  // a lesson's words are falling
  bool cardOpen = false;  // the card shows on the play area
  LessonCardView card;
  std::mt19937 random{20270103u};
};
