#pragma once
// The pace and the language, chosen while the Options panel is open, on a
// card over the foot of the play area: two rows of four choices, exactly one
// chosen in each, clicked like the word categories. The panel only shows and
// takes the choices; what they do is the game's.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/GameState.h"
#include "platform/Draw.h"
#include "platform/InputSnapshot.h"

class ChoicePanel {
 public:
  static constexpr std::size_t kChoices = 4;  // in the language's row
  // The pace's row has a fifth, lessons, in narrower cells.
  static constexpr std::size_t kPaceChoices = 5;
  static constexpr std::array<std::int32_t, kPaceChoices> kPaceCellLefts{28, 120, 212, 304, 396};
  static constexpr std::int32_t kPaceCellWidth = 90;
  static constexpr std::size_t kLessonsChoice = 4;
  // Where the card lies, and each choice's cell: a cell takes the clicks on
  // it, every edge included, and shows the dot at its round box.
  static constexpr std::int32_t kCardX = 20, kCardY = 360, kCardWidth = 480, kCardHeight = 140;
  static constexpr std::array<std::int32_t, kChoices> kCellLefts{30, 145, 260, 375};
  static constexpr std::int32_t kCellWidth = 112;
  static constexpr std::int32_t kPaceTop = 390, kPaceBottom = 407;
  static constexpr std::int32_t kLanguageTop = 452, kLanguageBottom = 469;

  // Loads the card ("images/options_choices.tga") and the dot
  // ("images/radio_dot.tga"); a folder made before them shows no card and
  // takes no clicks. pace and language: the choices shown at first.
  ChoicePanel(InputSnapshot& input, GameState& gameState, std::size_t pace, std::size_t language);

  // Once a frame, after the input snapshot: a click on a choice not chosen
  // yet chooses it, plays the select sound and sets its row's flag.
  void handleClicks();
  // Over the play area, while Options is open.
  void draw() const;

  InputSnapshot& input;  // not owned; the click and whether Options is open
  GameState& gameState;  // not owned; receives playSelectSound

  std::size_t pace;      // 0 gentle, 1 normal, 2 rising, 3 adaptive, 4 lessons
  std::size_t language;  // 0 English, 1 French, 2 German, 3 Spanish
  // A choice was made in the row; the game clears the flag once it has taken it.
  bool paceChanged = false;
  bool languageChanged = false;

  TextureId card = 0;
  TextureId dot = 0;
};
