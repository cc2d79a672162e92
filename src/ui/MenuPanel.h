#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/GameState.h"
#include "platform/Draw.h"
#include "platform/InputSnapshot.h"
#include "ui/OptionEntry.h"

// The window's fixed furniture (logo, borders, cloud background, typing area,
// the Options, Help and About buttons and whichever panel is open) and the
// Options panel's choices: the word category and the background music.
//
// Which panel is open belongs to the input snapshot; the panel only reads it.
// Its results go to GameState: category, musicOn and playSelectSound.
//
// Fields are declared in the order construction fills them, so the pictures
// load before the check marks of the entries.
class MenuPanel {
 public:
  // Loads the fourteen pictures, announces the "default" category and builds
  // the seven category entries and the music option.
  MenuPanel(InputSnapshot& input, GameState& gameState);

  // Once a frame, after the input snapshot has been filled: the category radio
  // group and the music switch, while Options is open.
  void handleClicks();
  // Once a frame, over the picture of the current game screen.
  void draw();

  InputSnapshot& input;  // not owned; mouse click and open panels, read only
  GameState& gameState;  // not owned; receives category, musicOn and playSelectSound

  std::string selectedCategory;  // name of the selected category entry; starts "default"
  std::int32_t selectedIndex;    // its position in categoryOptions; starts 0
  std::int32_t musicClicks;      // clicks on the music option; even means music on; starts 0

  // The fourteen pictures, in load order; 0 for one that failed to load.
  TextureId logo;              // "images/logo.tga"
  TextureId vertBorder;        // "images/vertBorder.tga"
  TextureId horzBorder;        // "images/horzBorder.tga"
  TextureId cloudBackground;   // "images/cloud_background.tga"
  TextureId textTypeArea;      // "images/textTypeArea.tga"
  TextureId optionsButton;     // "images/options.tga", the closed Options button
  TextureId optionsOpenPanel;  // "images/options_open.tga"
  TextureId helpButton;        // "images/help.tga", the closed Help button
  TextureId helpOpenButton;    // "images/help_open.tga"
  TextureId helpInstructions;  // "images/help_instructions.tga", over the play area
  TextureId aboutButton;       // "images/about.tga", the closed About button
  TextureId aboutOpenPanel;    // "images/about_open.tga"
  TextureId markerLeft;        // "images/marker_left.tga"
  TextureId markerRight;       // "images/marker_right.tga"

  // The word categories as one radio group, exactly one selected: "default",
  // "animals", "places", "things", "transportation", "music", "anime".
  std::vector<OptionEntry> categoryOptions;
  // "playMusicOption": always selected; its check mark shows while music is on.
  OptionEntry musicOption;

 private:
  void drawButtonsAndOpenPanel();
  void drawCheckMarks();
};
