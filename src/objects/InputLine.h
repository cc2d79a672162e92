#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/Animation.h"
#include "platform/TextureTable.h"

// The typed text shown as letter tiles along the typing area, with an animated
// cursor bar under the place after the last letter. The game hands it the
// typed text and steps its cursor in every frame that is not paused.
class InputLine {
 public:
  // Copies the text and the table; loads images/cursor01.tga to cursor06.tga
  // from the working directory (a picture that fails to load is texture 0).
  InputLine(const std::string& typedText, const TextureTable& table);

  // The cursor where the previous draw's letters ended, then the letters, so
  // the cursor follows a change of text one frame later.
  void draw();

  TextureTable textures;  // own copy of the table; missing keys get added with 0
  std::string text;       // the characters shown; written by the game every unpaused frame
  // The character (counted from 0) from which text starts no falling word,
  // drawn marked wrong to its end; kAllRight while it is the start of one.
  static constexpr std::size_t kAllRight = static_cast<std::size_t>(-1);
  std::size_t wrongFrom = kAllRight;
  std::int32_t letterWidth = 23;  // pixels of one letter tile, and the step between letters
  std::int32_t letterHeight = 25;
  std::int32_t left = 25;               // window x of the first letter's left edge
  std::int32_t textY = 540;             // window y of the letters' top edge
  std::int32_t cursorY = 570;           // window y of the cursor's top edge
  std::int32_t penX = 0;                // x past left that the latest draw reached; written by draw
  Animation cursor;                     // the cursor bar's player; stepped by the game
  std::vector<TextureId> cursorFrames;  // the six cursor pictures in file order
  std::vector<FrameRange> cursorSequences;  // the cursor's one loop: (0, 6)
  AnimationData cursorData;                 // the data cursor was built from
};
