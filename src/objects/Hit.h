#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objects/Animation.h"
#include "objects/Sprite.h"

// The explosion left where a word was destroyed: a 64 x 64 picture that plays
// the explosion frames once at 8 frames per second and then reports it has
// finished. It never moves; the game only animates and draws it.
class Hit final : public Sprite {
 public:
  // At the destroyed word's corner (x, y), playing a copy of the explosion's
  // frames; starts on the first frame of range 0, heading down.
  Hit(std::int32_t x, std::int32_t y, const AnimationData& hitAnimationData);

  // One frame step of frameSeconds, the frame time the game measured.
  void animate(float frameSeconds);

  // Each command sets the velocity as a Sprite does and restarts the animation
  // on its direction's range: down 0, up 1, left 2, right 3. The explosion's
  // data has only range 0, so all but moveDown throw std::out_of_range.
  void moveLeft() override;
  void moveRight() override;
  void moveUp() override;
  void moveDown() override;
  std::string toString() override;

  std::vector<TextureId> frames;           // copy of the explosion's frames
  std::vector<FrameRange> sequences;       // copy of its ranges, by direction as above
  bool isFinished = false;                 // set by animate at the first wrap; stays set
  std::int32_t direction = heading::down;  // last direction command (see heading)
  bool isHit = false;                      // never changed; shown in the dump
  bool isDead = false;                     // never changed; shown in the dump
  std::int32_t sequence = 0;               // range being played; set by the direction commands
  std::int32_t frame = 0;                  // position within the range; written by animate
  float elapsed = 0.0f;  // seconds toward the next frame change; written by animate
  float fps = 8.0f;      // frames per second

 private:
  void restartAnimation(std::int32_t newSequence, std::int32_t newDirection);
};
