// Our sound layer on SDL2_mixer: overlapping effects, a looping stream, silence without a device.
#include "platform/SoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <string>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
constexpr int kLoopForever = -1;

// Without a device the mixer refuses to load, so a WAV is checked by SDL's own
// parser instead: the player hears nothing either way, but a broken file is
// still reported as one.
bool isReadableWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return false;
  SDL_FreeWAV(buffer);
  return true;
}

bool isReadableFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return in && in.peek() != std::ifstream::traits_type::eof();
}

bool openDevice() {
  return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) == 0;
}

// SDL takes the first audio driver that starts, even when it then has no
// device to open, and never tries the next. On Windows WASAPI always starts,
// so DirectSound and winmm would never be tried: unless the player chose a
// driver, they are, in SDL's order. The file and dummy drivers are never
// chosen for a player. On Linux a driver with no sound server already fails
// to start, and SDL's own choice stands.
bool openDeviceThroughAnyDriver() {
  if (openDevice()) return true;
#ifdef _WIN32
  const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
  if (chosen != nullptr && *chosen != '\0') return false;
  const std::string tried = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string driver = SDL_GetAudioDriver(i);
    if (driver == tried || driver == "disk" || driver == "dummy") continue;
    SDL_AudioQuit();
    if (SDL_AudioInit(driver.c_str()) == 0 && openDevice()) return true;
  }
#endif
  return false;
}

}  // namespace

void SoundSystem::open(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  if (!openDeviceThroughAnyDriver()) return;
  Mix_AllocateChannels(channels);
  deviceOpen = true;
}

bool SoundSystem::createEffect(const std::string& path, SoundHandle& handle) {
  handle = kNoSound;
  Sound sound;
  sound.path = path;
  if (deviceOpen) {
    sound.chunk = Mix_LoadWAV(path.c_str());
    if (!sound.chunk) return false;
  } else if (!isReadableWav(path)) {
    return false;
  }
  sounds_.push_back(sound);
  handle = static_cast<SoundHandle>(sounds_.size() - 1);
  return true;
}

SoundHandle SoundSystem::createLoopingStream(const std::string& path) {
  Sound sound;
  sound.path = path;
  sound.isStream = true;
  if (deviceOpen) {
    sound.music = Mix_LoadMUS(path.c_str());
    if (!sound.music) return kNoSound;
  } else if (!isReadableFile(path)) {
    return kNoSound;
  }
  sounds_.push_back(sound);
  return static_cast<SoundHandle>(sounds_.size() - 1);
}

void SoundSystem::play(SoundHandle handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= sounds_.size()) return;
  const Sound& sound = sounds_[handle];
  if (sound.isStream) {
    playingStream_ = handle;
    if (sound.music) Mix_PlayMusic(sound.music, kLoopForever);
  } else if (sound.chunk) {
    // -1: any free channel; when all are busy the effect is simply dropped.
    Mix_PlayChannel(-1, sound.chunk, 0);
  }
  if (onPlay) onPlay(handle, sound.path);
}

void SoundSystem::stop(SoundHandle handle) {
  if (handle < 0 || handle != playingStream_) return;
  playingStream_ = kNoSound;
  if (deviceOpen) Mix_HaltMusic();
}

void SoundSystem::update() {
  if (!deviceOpen || playingStream_ == kNoSound) return;
  _Mix_Music* music = sounds_[playingStream_].music;
  if (music && !Mix_PlayingMusic()) Mix_PlayMusic(music, kLoopForever);
}

void SoundSystem::close() {
  if (!deviceOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (Sound& sound : sounds_) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    if (sound.music) Mix_FreeMusic(sound.music);
    sound.chunk = nullptr;
    sound.music = nullptr;
  }
  Mix_CloseAudio();
  Mix_Quit();
  deviceOpen = false;
  playingStream_ = kNoSound;
}
