#pragma once
// The order in which lessons teach a layout's letters: the keys under the
// resting fingers first, then one letter at a time, near keys and the
// language's frequent letters before far keys and rare letters, accented
// letters after every base letter. docs/lessons.md tells how each order was made.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Language.h"

// One layout's letters in teaching order (capitals, UTF-8, one character
// each) and how many of them the first stage gives at once.
struct LessonKeyOrder {
  std::string layout;  // "us", "uk", "fr", "de", "es"
  std::vector<std::string> letters;
  std::size_t firstStage = 0;
  Language language = Language::english;  // whose letter frequencies and pairs it follows
};

// The order for a layout code, or nothing for a layout lessons do not know.
std::optional<LessonKeyOrder> lessonKeyOrder(const std::string& layout);

// The codes of every layout lessons teach, in the order the game lists them.
std::vector<std::string> lessonLayouts();
