#pragma once
#include <cstdint>
#include <string>

#include "platform/Draw.h"

// One clickable option of the Options panel: a click rectangle and the check
// mark it shows while selected.
class OptionEntry {
 public:
  // Loads the check-mark picture; a missing picture leaves texture 0 and the
  // default check-mark size.
  OptionEntry(const std::string& name, std::int32_t left, std::int32_t right, std::int32_t top,
              std::int32_t bottom, bool selected);

  // Whether (x, y) lies in the click rectangle, every edge included.
  bool contains(std::int32_t x, std::int32_t y) const;

  TextureId texture = 0;  // the check mark, "images/selected.tga"; 0 when it failed to load
  std::int32_t left;      // click rectangle in window pixels, all four edges included
  std::int32_t right;
  std::int32_t top;
  std::int32_t bottom;
  std::int32_t width = 20;  // drawn size of the check mark: 20 x 15, or the picture's own size
  std::int32_t height = 15;
  std::string name;  // the option's name, e.g. a word category
  bool isSelected;   // shows the check mark; written by the panel
};
