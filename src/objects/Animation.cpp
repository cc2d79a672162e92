// Flip-book animation: frame ranges stepped by elapsed time.
#include "objects/Animation.h"

#include <cmath>
#include <cstddef>

TextureId frameTexture(const std::vector<TextureId>& frames, const FrameRange& range,
                       std::int32_t frame) {
  return frames.at(static_cast<std::size_t>(range.first + frame));
}

bool stepFrames(const std::vector<TextureId>& frames, const FrameRange& range, float fps, float dt,
                std::int32_t& frame, float& elapsed, TextureId& texture) {
  elapsed += dt;
  const float period = 1.0f / fps;
  if (!(elapsed > period)) return false;
  // The frame and the gathered frames are summed in float before truncating.
  frame = static_cast<std::int32_t>(static_cast<float>(frame) + elapsed * fps);
  const bool wrapped = frame >= range.count;
  if (wrapped) frame %= range.count;
  texture = frameTexture(frames, range, frame);
  // The leftover fraction of a period carries over, so the average rate stays
  // at fps whatever the frame time.
  elapsed = std::fmod(elapsed, period);
  return wrapped;
}

Animation::Animation(const AnimationData& animationData)
    : data(animationData), texture(frameTexture(data.frames, data.sequences.at(0), 0)) {}

void Animation::advance(float dt) {
  stepFrames(data.frames, data.sequences.at(static_cast<std::size_t>(sequence)), fps, dt, frame,
             elapsed, texture);
}
