// Pictures read when they are first needed.
#include "platform/ReservedTextures.h"

#include <algorithm>
#include <utility>

void ReservedTextures::reserve(TextureId name, std::function<void(TextureId)> fill) {
  if (!fill) return;
  if (fills.size() <= name) fills.resize(static_cast<std::size_t>(name) + 1);
  fills[name] = std::move(fill);
}

void ReservedTextures::fillIfWaiting(TextureId name) {
  if (name >= fills.size() || !fills[name]) return;
  // Taken out before it runs, so a fill that draws cannot run itself again.
  const std::function<void(TextureId)> fill = std::move(fills[name]);
  fills[name] = nullptr;
  fill(name);
}

void ReservedTextures::fillAll() {
  for (std::size_t name = 0; name < fills.size(); ++name) {
    fillIfWaiting(static_cast<TextureId>(name));
  }
}

std::size_t ReservedTextures::waiting() const {
  return static_cast<std::size_t>(
      std::count_if(fills.begin(), fills.end(), [](const auto& fill) { return bool(fill); }));
}
