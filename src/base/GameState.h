#pragma once
#include <cstdint>
#include <string>

// The one record through which the other parts report to the shell. Holders
// keep a non-owning pointer; the shell owns the only instance.
struct GameState {
  std::int32_t score = 0;         // points of the current game; changed via ScoreTally
  std::int32_t highScore = 0;     // best score shown in the score bar; set from high.txt
  bool newHighScore = false;      // game over above the loaded best; initials may be entered
  std::int32_t wordCount = 0;     // words spawned in the current game; via ScoreTally
  std::int32_t correctCount = 0;  // words typed correctly in the current game; via ScoreTally
  std::string lastWord;           // text of the latest spawn; empty until the game's first
  std::string initials;           // holder of highScore; set from high.txt, then by Return
  bool musicOn = true;            // the music option; written by the panel
  bool playSelectSound = false;   // play option_select at the next frame's start
  bool helpOpen = false;          // Help panel open; mirrors InputSnapshot::helpOpen
  std::string category;           // chosen word category; the panel sets "default"
};
