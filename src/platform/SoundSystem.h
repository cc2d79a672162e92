#pragma once
// Our small sound layer on SDL2_mixer: one system, effects loaded whole,
// one looping music stream, fire-and-forget playback. Every failure leaves the
// game silent rather than stopping it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

// Index of a sound created by this system; kNoSound plays nothing.
using SoundHandle = std::int32_t;
constexpr SoundHandle kNoSound = -1;

class SoundSystem {
 public:
  SoundSystem() = default;
  ~SoundSystem() { close(); }
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Opens the audio device for this many simultaneous effects. Without a
  // device the system stays usable and silent.
  void open(int channels);
  // A whole WAV in memory. False when the file is missing or is not a WAV we
  // can read; the handle is then kNoSound.
  bool createEffect(const std::string& path, SoundHandle& handle);
  // An MP3 decoded while it plays, looping by itself; kNoSound on failure.
  SoundHandle createLoopingStream(const std::string& path);
  // Effects start at once and overlap anything already sounding; a stream
  // starts again from its beginning.
  void play(SoundHandle sound);
  // Silences a stream; effects always play out.
  void stop(SoundHandle sound);
  // Once a frame: keeps a looping stream that the decoder dropped going.
  void update();
  // Silences everything and gives the device back; before the window system
  // shuts down, so that nothing is left playing into a closed device.
  void close();

  bool deviceOpen = false;  // the mixer has an output device; false until open() succeeds
  // Called for every sound actually started, in order; lets tests hear the game.
  std::function<void(SoundHandle, const std::string& path)> onPlay;

 private:
  struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;   // effect samples, when the device is open
    _Mix_Music* music = nullptr;  // stream decoder, when the device is open
    bool isStream = false;
  };
  std::vector<Sound> sounds_;
  SoundHandle playingStream_ = kNoSound;  // the stream that should be sounding now
};
