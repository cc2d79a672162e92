// The drawable, movable base of falling words and explosions.
#include "objects/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

std::int32_t absWholePixels(float position) {
  return wholePixels(std::fabs(position));
}

}  // namespace

Sprite::Sprite(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
    : AABB{std::abs(x), std::abs(y), w, h},
      width(w),
      height(h),
      xPos(static_cast<float>(x)),
      yPos(static_cast<float>(y)) {}

void Sprite::draw() {
  drawTexturedRect(texture, wholePixels(xPos), wholePixels(yPos), width, height);
}

void Sprite::update(float dt) {
  pullBackInside(kWindowWidth, kWindowHeight);
  moveBy(dt);
}

// Commands turn the speed into a whole-pixel velocity along one axis and
// clear the other, so the latest command alone decides the direction.
void Sprite::moveLeft() {
  velY = 0;
  velX = -static_cast<std::int32_t>(speedX);
}

void Sprite::moveRight() {
  velY = 0;
  velX = static_cast<std::int32_t>(speedX);
}

void Sprite::moveUp() {
  velX = 0;
  velY = -static_cast<std::int32_t>(speedY);
}

void Sprite::moveDown() {
  velX = 0;
  velY = static_cast<std::int32_t>(speedY);
}

void Sprite::stop() {
  velX = velY = 0;
}

std::string Sprite::toString() {
  std::ostringstream out;
  out << "Sprite\n";
  writeBoxAndPosition(out);
  out << "speedX" << speedX << "\n";
  out << "speedY" << speedY << "\n";
  return out.str();
}

bool Sprite::pullBackInside(std::int32_t areaWidth, std::int32_t areaHeight) {
  // A sprite outside creeps back one pixel per update, whatever the frame time.
  if (xPos > static_cast<float>(areaWidth - width)) {
    velX = 0;
    xPos -= 1.0f;
  }
  if (xPos < 0.0f) {
    velX = 0;
    xPos += 1.0f;
  }
  if (yPos < 0.0f) {
    velY = 0;
    yPos += 1.0f;
  }
  const bool belowFloor = yPos > static_cast<float>(areaHeight - height);
  if (belowFloor) {
    velY = 0;
    yPos -= 1.0f;
  }
  return belowFloor;
}

void Sprite::moveBy(float dt) {
  xPos += static_cast<float>(velX) * dt;
  AABB.x = absWholePixels(xPos);
  yPos += static_cast<float>(velY) * dt;
  AABB.y = absWholePixels(yPos);
}

void Sprite::writeBoxAndPosition(std::ostream& out) const {
  out << "AABB x = " << AABB.x << "\n";
  out << "AABB y = " << AABB.y << "\n";
  out << "AABB w = " << AABB.w << "\n";
  out << "AABB h = " << AABB.h << "\n";
  out << "xPos = " << absWholePixels(xPos) << "\n";
  out << "YPos = " << absWholePixels(yPos) << "\n";
}
