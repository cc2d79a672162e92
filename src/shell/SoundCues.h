#pragma once
// What the game plays and when: four effects and the background music.
#include "base/GameState.h"
#include "platform/SoundSystem.h"

struct SoundCues {
  SoundSystem system;                   // the one sound system, opened at start-up
  SoundHandle score = kNoSound;         // a typed word is destroyed
  SoundHandle explode = kNoSound;       // every destruction, after score or lost points
  SoundHandle lostPoints = kNoSound;    // the special word destroys a word
  SoundHandle optionSelect = kNoSound;  // the frame after a button or option click
  SoundHandle music = kNoSound;         // looping background music
  bool musicSilenced = false;           // the music option switched it off; set by musicStep

  // Opens the system and creates the five sounds.
  void loadSounds();
  // Creates the five sounds on the system as it stands (open or silent),
  // reporting the effects that fail.
  void createSounds();
  // The end of start-up: the music begins.
  void startMusic();
  // Start of a frame: a click taken last frame is heard now, once.
  void playSelectIfRequested(GameState& state);
  void playWordTyped();
  void playSpecialWord();
  // End of a frame: silent while the option is off, from the top when it
  // comes back on.
  void musicStep(bool musicOn);
};
