// One clickable line of the Options panel with its check mark.
#include "ui/OptionEntry.h"

#include "base/GameFiles.h"
#include "platform/TextureLoader.h"

OptionEntry::OptionEntry(const std::string& name, std::int32_t left, std::int32_t right,
                         std::int32_t top, std::int32_t bottom, bool selected)
    : left(left), right(right), top(top), bottom(bottom), name(name), isSelected(selected) {
  // The loader reports the size only on success, so a missing check mark keeps
  // the 20 x 15 it starts with.
  texture = loadTgaTexture(gameFilePath(GameFileId::checkMark), &width, &height);
}

bool OptionEntry::contains(std::int32_t x, std::int32_t y) const {
  return left <= x && x <= right && top <= y && y <= bottom;
}
