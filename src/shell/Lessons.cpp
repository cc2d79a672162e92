// The lesson mode's state from one lesson to the next.
#include "shell/Lessons.h"

#include <algorithm>

#include "shell/LessonWords.h"

namespace {

// Carries the taught layout's progress through a lesson and builds the closing card. loadStore
// fills the store and chooseLayout then checks the stage against its order; startLesson picks
// words from the current standings, keyTyped records presses into the stage, and finishLesson
// unlocks a letter and fills the card. The stage is looked up in the store by layout, so storeText
// writes out the same progress the lesson changed.
constexpr double kSecondsPerMinute = 60.0;
constexpr double kCharactersPerWord = 5.0;
constexpr double kPercent = 100.0;

}  // namespace

void Lessons::loadStore(const std::string& text, bool fileExisted, std::string& message) {
  message.clear();
  // Emptied before anything can return, so a missing or unreadable file leaves no earlier progress
  // behind.
  store = LessonStore{};
  if (!fileExisted) return;
  std::string problem;
  std::optional<LessonStore> read = readLessonFile(text, problem);
  if (!read) {
    message =
        "lessons.txt could not be read (" + problem + "): lessons start again at the first stage";
    return;
  }
  store = std::move(*read);
}

void Lessons::chooseLayout(const std::string& layout, std::string& message) {
  std::optional<LessonKeyOrder> known = lessonKeyOrder(layout);
  order = known ? *known : *lessonKeyOrder("us");
  LessonLayoutStage* kept = store.find(order.layout);
  // Checked here because a stage can parse well and still disagree with the order, for example by
  // holding presses for a letter not yet learned. The message is written only in that case.
  if (kept && !stageFitsOrder(*kept, order)) {
    message = "lessons.txt's stage for " + order.layout +
              " does not fit its letters: lessons start again at the first stage";
    *kept = firstLessonStage(order);
  }
  if (!kept) store.layouts.push_back(firstLessonStage(order));
}

LessonLayoutStage& Lessons::stage() {
  LessonLayoutStage* kept = store.find(order.layout);
  if (!kept) {
    store.layouts.push_back(firstLessonStage(order));
    kept = &store.layouts.back();
  }
  return *kept;
}

const LessonLayoutStage& Lessons::stage() const {
  // Only before a layout is chosen: nothing learned, nothing pressed.
  static const LessonLayoutStage none;
  const LessonLayoutStage* kept = store.find(order.layout);
  return kept ? *kept : none;
}

void Lessons::startLesson(const std::vector<std::string>& listWords) {
  // learned() and focus() are const and use the const stage(), which cannot add an entry and would
  // give an empty stage instead.
  stage();  // the layout has a stage from here on
  // Presses kept toward the rule's least: the keys short of them get the words.
  std::vector<std::size_t> kept;
  for (const KeyStanding& key : stageStandings(stage(), order, secondsPerKey)) {
    // Capped so that keys at or past the minimum count alike: 10 and 20 presses both become 10,
    // and neither looks scarcer when words are picked.
    kept.push_back(std::min(key.presses, kLessonMinPresses));
  }
  const LessonWordChoice choice = chooseLessonWords(listWords, learned(), focus(), random, kept);
  words.clear();
  words.words = choice.words;
  recorder.startLesson();
  inLesson = true;
  cardOpen = false;
}

void Lessons::keyTyped(const std::string& expected, const std::string& typed, double seconds,
                       bool firstOfWord) {
  if (!inLesson) return;
  recorder.keyTyped(stage(), expected, typed, seconds, firstOfWord);
}

bool Lessons::lessonDone(std::size_t wordsInPlay) const {
  return inLesson && words.given >= words.words.size() && wordsInPlay == 0;
}

void Lessons::finishLesson() {
  inLesson = false;
  card = LessonCardView{};
  const std::size_t pressed = recorder.right + recorder.wrong;
  if (pressed > 0) card.accuracy = kPercent * static_cast<double>(recorder.right) / pressed;
  if (recorder.timedSeconds > 0.0) {
    // 50 timed presses in 30 seconds are 10 words in half a minute, so 20 WPM. Without timed
    // seconds the division is skipped and the card keeps its default.
    card.wpm = static_cast<double>(recorder.timedPresses) / kCharactersPerWord /
               (recorder.timedSeconds / kSecondsPerMinute);
  }
  // Runs before the focus and key list are read, so the card includes the new letter. With no
  // presses kept its margin is 0, and ties go to the newer letter, so it becomes the focus.
  if (std::optional<std::string> added = addEarnedLetter(stage(), order, secondsPerKey)) {
    card.newLetter = *added;
  }
  card.focus = focus();
  for (const KeyStanding& key : stageStandings(stage(), order, secondsPerKey)) {
    card.keys.push_back({key.letter, key.closeness, key.met});
  }
  cardOpen = true;
}
