// The order in which lessons teach each layout's letters.
#include "shell/LessonKeys.h"

#include <array>

#include "base/Utf8.h"

namespace {

// Each order, as worked out in docs/lessons.md: the resting keys, then base
// letters by the language's frequency rank plus four ranks for every step a
// finger leaves its resting key, then the accented letters by frequency.
struct OrderRow {
  const char* layout;
  const char* resting;
  const char* rest;
  Language language;
};
constexpr std::array<OrderRow, 5> kOrders{{
    {"us", "ASDFJKL", "EOITHRNCUMWGPVYBXQZ", Language::english},
    {"uk", "ASDFJKL", "EOITHRNCUMWGPVYBXQZ", Language::english},
    {"fr", "QSDFJKLM", "EAIRUTNOCPVGHBXZWYÉÈÀÊÇÂÎÔÛÙ", Language::french},
    {"de", "ASDFJKLÖ", "EIRNHUTCGMOWBPVZYXQÜÄß", Language::german},
    {"es", "ASDFJKLÑ", "EORINCUMPTGVBQHYZXWÓÍÁÉÚÜ", Language::spanish},
}};

std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    characters.push_back(characterAt(text, at));
  }
  return characters;
}

}  // namespace

std::optional<LessonKeyOrder> lessonKeyOrder(const std::string& layout) {
  for (const OrderRow& row : kOrders) {
    if (layout != row.layout) continue;
    LessonKeyOrder order;
    order.layout = row.layout;
    order.letters = charactersOf(row.resting);
    order.firstStage = order.letters.size();
    for (std::string& letter : charactersOf(row.rest)) order.letters.push_back(std::move(letter));
    order.language = row.language;
    return order;
  }
  return std::nullopt;
}

std::vector<std::string> lessonLayouts() {
  std::vector<std::string> layouts;
  for (const OrderRow& row : kOrders) layouts.push_back(row.layout);
  return layouts;
}
