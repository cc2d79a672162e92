#pragma once
// Texture names handed out before their pictures are read. A browser shows
// its first frame sooner when it reads only the pictures that frame draws;
// the rest are read a frame later. Each waiting picture is read exactly once:
// the first time its name is drawn, or when every waiting one is.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Draw.h"

struct ReservedTextures {
  // By texture name: the step that reads that picture and uploads it under
  // the name it is given; empty when the name never waited or its picture is in.
  std::vector<std::function<void(TextureId)>> fills;

  // name's picture will come from fill, which is run at most once.
  void reserve(TextureId name, std::function<void(TextureId)> fill);
  // Runs name's fill if it still waits. Cheap for every other name, so that
  // drawing can ask on each quad.
  void fillIfWaiting(TextureId name);
  // Runs every fill still waiting, in the order of their names.
  void fillAll();
  // How many names still wait for their pictures.
  std::size_t waiting() const;
};
