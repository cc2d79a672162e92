// Room on the shared sheets for flattened words, handed out and taken back.
#include "platform/gl/SheetSpace.h"

#include <algorithm>

// First fit: the leftmost gap between taken spans that is wide enough.
bool SheetSpace::placeOnShelf(std::vector<Span>& shelf, std::int32_t width, std::int32_t& x) {
  std::int32_t gapStart = 0;
  for (auto span = shelf.begin();; ++span) {
    // The end of the shelf closes the last gap. With spans at 0 to 100 and 150 to 200, a width of
    // 50 exactly fills the gap at 100.
    const std::int32_t gapEnd = span == shelf.end() ? kWidth : span->x;
    if (gapEnd - gapStart >= width) {
      // Inserting before the span that closes the gap keeps the shelf sorted by x, which this walk
      // relies on.
      shelf.insert(span, Span{gapStart, width});
      x = gapStart;
      return true;
    }
    if (span == shelf.end()) return false;
    gapStart = span->x + span->width;
  }
}

SheetPlace SheetSpace::take(std::int32_t width, std::int32_t height) {
  // A picture too large for an empty sheet must stop here, or the loop below would add sheets
  // without end.
  if (width <= 0 || height <= 0 || width > kWidth || height > kShelfHeight) return {};
  for (std::size_t index = 0;; ++index) {
    if (index == sheets_.size()) sheets_.emplace_back();
    Sheet& sheet = sheets_[index];
    for (std::int32_t shelf = 0; shelf < kShelves; ++shelf) {
      std::int32_t x = 0;
      if (!placeOnShelf(sheet.shelves[static_cast<std::size_t>(shelf)], width, x)) continue;
      sheet.pictures += 1;
      return {static_cast<std::int32_t>(index), x, shelf * kShelfHeight, width, height};
    }
  }
}

bool SheetSpace::giveBack(const SheetPlace& place) {
  if (!place.valid() || static_cast<std::size_t>(place.sheet) >= sheets_.size()) return false;
  Sheet& sheet = sheets_[static_cast<std::size_t>(place.sheet)];
  // take sets y to a multiple of kShelfHeight, so 31 gives shelf 1.
  std::vector<Span>& shelf = sheet.shelves[static_cast<std::size_t>(place.y / kShelfHeight)];
  const auto span =
      std::find_if(shelf.begin(), shelf.end(), [&](const Span& s) { return s.x == place.x; });
  if (span == shelf.end()) return false;
  shelf.erase(span);
  sheet.pictures -= 1;
  // The emptied entry stays in sheets_, so the indexes of later sheets still hold.
  return sheet.pictures == 0;
}
