// Drawing the pace's badge under the status picture.
#include "ui/PaceBadge.h"

#include "platform/Draw.h"

PaceBadge::PaceBadge(std::optional<GameFileId> picture)
    : texture(picture ? loadOptionalTgaTexture(gameFilePath(*picture)) : 0) {}

void PaceBadge::draw() const {
  if (texture != 0) drawTexturedRect(texture, kX, kY, kWidth, kHeight);
}
