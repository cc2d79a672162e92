// When the game plays which sound, and the music that follows its option.
#include "shell/SoundCues.h"

#include <cstdio>

#include "base/GameFiles.h"

namespace {
constexpr int kMixChannels = 100;
}

void SoundCues::loadSounds() {
  system.open(kMixChannels);
  createSounds();
}

void SoundCues::createSounds() {
  struct Effect {
    const char* path;
    SoundHandle* handle;
  };
  const Effect effects[] = {{gameFilePath(GameFileId::scoreSound), &score},
                            {gameFilePath(GameFileId::explodeSound), &explode},
                            {gameFilePath(GameFileId::lostPointsSound), &lostPoints},
                            {gameFilePath(GameFileId::optionSelectSound), &optionSelect}};
  for (const Effect& effect : effects) {
    // A failed effect is only reported: the loop goes on to the others and start-up is not
    // stopped.
    if (!system.createEffect(effect.path, *effect.handle)) {
      std::printf("Could not load sound %s\n", effect.path);
    }
  }
  // A missing or broken music file is not worth a word: the game is just quiet.
  music = system.createLoopingStream(gameFilePath(GameFileId::backgroundMusic));
}

// musicSilenced is left as it is, false at first, so if the option is already off the first
// musicStep stops the music.
void SoundCues::startMusic() {
  system.play(music);
}

void SoundCues::playSelectIfRequested(GameState& state) {
  if (!state.playSelectSound) return;
  system.play(optionSelect);
  state.playSelectSound = false;
}

void SoundCues::playWordTyped() {
  system.play(score);
  system.play(explode);
}

void SoundCues::playSpecialWord() {
  system.play(lostPoints);
  system.play(explode);
}

// Acts only when the option and musicSilenced disagree. With the option off for 100 frames, the
// first stops the music and the other 99 do nothing; without the flag, stop or play would be
// called in every frame.
void SoundCues::musicStep(bool musicOn) {
  if (!musicOn && !musicSilenced) {
    system.stop(music);
    musicSilenced = true;
  } else if (musicOn && musicSilenced) {
    system.play(music);
    musicSilenced = false;
  }
}
