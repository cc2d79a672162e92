#pragma once
#include <cstdint>
#include <vector>

#include "platform/Draw.h"

// Consecutive frames of an animation.
struct FrameRange {
  std::int32_t first;  // index in AnimationData::frames of the range's first frame
  std::int32_t count;  // frames in the range; at least 1
};

// The pictures of one flip-book animation; copying copies both lists.
struct AnimationData {
  std::vector<TextureId> frames;      // frame textures in playing order
  std::vector<FrameRange> sequences;  // range 0 plays unless an owner selects another
};

// The texture of position frame within range; std::out_of_range outside frames.
TextureId frameTexture(const std::vector<TextureId>& frames, const FrameRange& range,
                       std::int32_t frame);

// One frame step of a player looping through range over frames: gathers dt
// into elapsed and, once more than one period has gathered, moves frame on by
// the whole periods gathered (skipping pictures after a long step), shows it in
// texture and keeps the leftover fraction of a period for the next step.
// Returns true when the frame wrapped back round the range. List access is
// bounds-checked: a frame outside frames throws std::out_of_range.
bool stepFrames(const std::vector<TextureId>& frames, const FrameRange& range, float fps, float dt,
                std::int32_t& frame, float& elapsed, TextureId& texture);

// A player with its own copy of the pictures, looping range `sequence`.
class Animation {
 public:
  // Shows the first frame of range 0; throws std::out_of_range when data has
  // no range 0 or that frame.
  explicit Animation(const AnimationData& data);

  // One frame step of dt seconds.
  void advance(float dt);

  AnimationData data;         // the pictures; a copy of the constructor's argument
  TextureId texture;          // the frame to show now; the first frame of range 0 at first
  std::int32_t sequence = 0;  // index in data.sequences of the range being played; never changes
  std::int32_t frame = 0;     // position within that range, from 0; written by advance
  float elapsed = 0.0f;       // seconds gathered toward the next frame change; written by advance
  float fps = 8.0f;           // frames per second
  std::int32_t width = 18;    // pixels at which the owner draws the frame
  std::int32_t height = 2;
};
