// Lessons a simulated learner takes to each new letter, for every layout, as
// a Markdown table for docs/performance.md: the median, fewest and most of
// ten seeded learners. Every run is the same at every run.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "SimulatedLearner.h"
#include "shell/LessonKeys.h"

namespace {

constexpr std::size_t kLearners = 10;
constexpr std::size_t kMaxLessons = 2000;

const char* listFor(const std::string& layout) {
  if (layout == "fr") return "words-fr.txt";
  if (layout == "de") return "words-de.txt";
  if (layout == "es") return "words-es.txt";
  return "words.txt";
}

}  // namespace

int main() {
  for (const std::string& layout :
       {std::string("us"), std::string("fr"), std::string("de"), std::string("es")}) {
    const LessonKeyOrder order = *lessonKeyOrder(layout);
    const std::vector<std::string> words = shippedListWords(listFor(layout));
    std::vector<LearnerRun> runs;
    for (std::size_t seed = 1; seed <= kLearners; ++seed) {
      runs.push_back(
          runLearner(LearnerModel{}, layout, words, kMaxLessons, static_cast<std::uint32_t>(seed)));
    }
    std::printf(
        "\n%s (%s)\n\n| letters | new letter | lessons (median) | fewest | most |\n"
        "|---|---|---|---|---|\n",
        layout.c_str(), listFor(layout));
    for (std::size_t at = order.firstStage; at < order.letters.size(); ++at) {
      std::vector<std::size_t> lessons;
      for (const LearnerRun& run : runs) {
        lessons.push_back(at < run.lessonOfLetter.size() ? run.lessonOfLetter[at]
                                                         : kMaxLessons + 1);
      }
      std::sort(lessons.begin(), lessons.end());
      std::printf("| %zu | %s | %zu | %zu | %zu |\n", at + 1, order.letters[at].c_str(),
                  lessons[kLearners / 2], lessons.front(), lessons.back());
    }
  }
  return 0;
}
