// The lessons' stage for --progress.
#include "shell/LessonReport.h"

#include <ostream>

#include "platform/RegularFile.h"
#include "shell/LessonKeys.h"
#include "shell/LessonRule.h"

// Turns the saved lesson store into one line of text for each usable layout. reportLessonStage
// reads and parses the file, then passes the store to lessonStageReport, which takes its letters,
// focus key and next letter from the same rule functions the lessons use.
std::string lessonStageReport(const LessonStore& store, double secondsPerKey) {
  std::string report;
  for (const LessonLayoutStage& stage : store.layouts) {
    const std::optional<LessonKeyOrder> order = lessonKeyOrder(stage.layout);
    // The null test comes first because the fit test dereferences the order; a layout failing
    // either is left out silently.
    if (!order || !stageFitsOrder(stage, *order)) continue;
    std::string letters;
    for (const std::string& letter : learnedLetters(stage, *order)) {
      letters += (letters.empty() ? "" : " ") + letter;
    }
    const std::string next = nextLetter(stage, *order);
    report += "Lessons on the " + stage.layout + " keyboard: " + std::to_string(stage.learned) +
              " of " + std::to_string(order->letters.size()) + " letters learned (" + letters +
              "); focus key " + focusKey(stage, *order, secondsPerKey) + "; next letter " +
              (next.empty() ? std::string("none, every letter is learned") : next) + "\n";
  }
  return report;
}

void reportLessonStage(std::ostream& out, std::ostream& err, double secondsPerKey) {
  const RegularFileRead read = readRegularFile("lessons.txt", kLessonFileMaxBytes + 1);
  if (read.outcome == RegularFileRead::Outcome::missing) return;
  // Starts as the reason the read failed; after a good read, readLessonFile gets the string to
  // report a parse problem instead.
  std::string problem = read.why;
  std::optional<LessonStore> store;
  if (read.outcome == RegularFileRead::Outcome::read) store = readLessonFile(read.bytes, problem);
  if (!store) {
    err << "vortle: lessons.txt could not be read (" << problem
        << "): lessons start again at the first stage\n";
    return;
  }
  out << lessonStageReport(*store, secondsPerKey);
}
