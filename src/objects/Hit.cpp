// The explosion left where a word was typed or blown up.
#include "objects/Hit.h"

#include <cstddef>
#include <sstream>

namespace {

constexpr std::int32_t kHitSize = 64;

// The range that each direction plays.
constexpr std::int32_t kDownRange = 0;
constexpr std::int32_t kUpRange = 1;
constexpr std::int32_t kLeftRange = 2;
constexpr std::int32_t kRightRange = 3;

}  // namespace

Hit::Hit(std::int32_t x, std::int32_t y, const AnimationData& hitAnimationData)
    : Sprite(x, y, kHitSize, kHitSize),
      frames(hitAnimationData.frames),
      sequences(hitAnimationData.sequences) {
  // Must run after both lists are copied, since it looks the first frame up in them; an empty list
  // throws std::out_of_range from the constructor.
  moveDown();  // also shows the first frame of range 0
}

void Hit::animate(float frameSeconds) {
  const FrameRange& range = sequences.at(static_cast<std::size_t>(sequence));
  // A wrap means the range has played through: at frame 5 of 6 with 0.13 s gathered at 8 fps, 5 +
  // 1.04 truncates to 6, which wraps to 0 and shows the first picture again.
  if (stepFrames(frames, range, fps, frameSeconds, frame, elapsed, texture)) isFinished = true;
}

void Hit::moveLeft() {
  Sprite::moveLeft();
  restartAnimation(kLeftRange, heading::left);
}

void Hit::moveRight() {
  Sprite::moveRight();
  restartAnimation(kRightRange, heading::right);
}

void Hit::moveUp() {
  Sprite::moveUp();
  restartAnimation(kUpRange, heading::up);
}

void Hit::moveDown() {
  Sprite::moveDown();
  restartAnimation(kDownRange, heading::down);
}

std::string Hit::toString() {
  std::ostringstream out;
  out << "Hit ************\n";
  out << "isDead = " << isDead << "\n";
  out << "Direction = " << direction << "\n";
  out << "isHit = " << isHit << "\n";
  // Positions print without their sign: an xPos of -3.7 shows as 3.
  writeBoxAndPosition(out);
  out << "END Hit *********\n";
  return out.str();
}

// Ranges and headings are numbered differently (left is range 2 but heading 0), so callers pass
// both.
void Hit::restartAnimation(std::int32_t newSequence, std::int32_t newDirection) {
  elapsed = 0.0f;
  frame = 0;
  sequence = newSequence;
  direction = newDirection;
  texture = frameTexture(frames, sequences.at(static_cast<std::size_t>(sequence)), 0);
}
