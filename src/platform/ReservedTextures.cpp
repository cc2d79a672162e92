// Pictures read when they are first needed.
#include "platform/ReservedTextures.h"

#include <utility>

void ReservedTextures::reserve(TextureId name, std::function<void()> fill) {
  if (!fill) return;
  if (fills.size() <= name) fills.resize(static_cast<std::size_t>(name) + 1);
  if (!fills[name]) ++waiting;
  fills[name] = std::move(fill);
}

void ReservedTextures::fillIfWaiting(TextureId name) {
  if (waiting == 0 || name >= fills.size() || !fills[name]) return;
  // Taken out before it runs, so a fill that draws cannot run itself again.
  const std::function<void()> fill = std::move(fills[name]);
  fills[name] = nullptr;
  --waiting;
  fill();
}

void ReservedTextures::fillAll() {
  for (std::size_t name = 0; name < fills.size() && waiting > 0; ++name) {
    fillIfWaiting(static_cast<TextureId>(name));
  }
}
