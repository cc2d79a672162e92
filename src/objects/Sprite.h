#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/Draw.h"

// The box that overlap tests and placement read: whole pixels, kept in step
// with the float position.
struct BoundingBox {
  std::int32_t x = 0;  // |xPos| truncated toward zero
  std::int32_t y = 0;  // |yPos| truncated toward zero
  std::int32_t w = 0;  // pixels; the size given at construction until a subclass changes it
  std::int32_t h = 0;
};

// Float positions are drawn and boxed as whole pixels, truncated toward zero.
inline std::int32_t wholePixels(float position) {
  return static_cast<std::int32_t>(position);
}

// The values of the `direction` field of the falling word and the explosion:
// the latest direction command they were given.
namespace heading {
constexpr std::int32_t left = 0;
constexpr std::int32_t right = 1;
constexpr std::int32_t up = 2;
constexpr std::int32_t down = 3;
}  // namespace heading

// A textured rectangle that moves with a velocity set by direction commands.
// The falling word and the explosion derive from it; owners hold them by their
// concrete type, so there is no virtual destructor.
class Sprite {
 public:
  Sprite(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

  // The eight operations, in their fixed slot order.
  virtual void draw();
  virtual void update(float dt);  // dt: seconds since the previous frame
  virtual void moveLeft();
  virtual void moveRight();
  virtual void moveUp();
  virtual void moveDown();
  virtual void stop();
  virtual std::string toString();  // a debugging dump; the game never calls it

  BoundingBox AABB;       // (|x|, |y|, w, h) at construction; x, y follow every move
  TextureId texture = 0;  // what draw shows; 0 (plain white) at construction
  std::int32_t width;     // pixels; w at construction
  std::int32_t height;    // pixels; h at construction
  float xPos;             // window pixels of the left edge; x at construction
  float yPos;             // window pixels of the top edge; y at construction
  std::int32_t velX = 0;  // pixels per second; set by direction commands and edge pull-back
  std::int32_t velY = 0;
  float speedX = 100.0f;  // pixels per second that a direction command turns into velX
  float speedY = 100.0f;

 protected:
  // One pixel back toward the area (0, 0)-(areaWidth, areaHeight) on each axis
  // the sprite has left, stopping that axis. True when it was below the floor.
  bool pullBackInside(std::int32_t areaWidth, std::int32_t areaHeight);
  // Moves by the velocity over dt seconds and brings AABB.x, AABB.y along.
  void moveBy(float dt);
  // The lines every dump shares: the box and the whole-pixel position.
  void writeBoxAndPosition(std::ostream& out) const;
};
