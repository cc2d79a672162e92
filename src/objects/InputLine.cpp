// The typed text as letter tiles along the typing area, with its blinking cursor.
#include "objects/InputLine.h"

#include "base/GameFiles.h"
#include "base/Utf8.h"
#include "platform/TextureLoader.h"

namespace {

constexpr std::int32_t kCursorFrameCount = 6;

// The cursor's pictures, images/cursor01.tga to cursor06.tga, in one loop.
AnimationData loadCursorData() {
  AnimationData data;
  data.sequences.push_back({0, kCursorFrameCount});
  for (std::int32_t n = 1; n <= kCursorFrameCount; ++n) {
    const GameFileId frame = nthFile(GameFileId::cursor1, static_cast<std::size_t>(n - 1));
    data.frames.push_back(loadTgaTexture(gameFilePath(frame), nullptr, nullptr));
  }
  return data;
}

}  // namespace

// `cursor` comes before the lists in the field order, so it is built first,
// from the freshly loaded pictures, and the lists are copied from it.
InputLine::InputLine(const std::string& typedText, const TextureTable& table)
    : textures(table),
      text(typedText),
      cursor(loadCursorData()),
      cursorFrames(cursor.data.frames),
      cursorSequences(cursor.data.sequences),
      cursorData(cursor.data) {}

void InputLine::draw() {
  drawTexturedRect(cursor.texture, left + penX, cursorY, cursor.width, cursor.height);
  penX = 0;
  const TextureId wrong = wrongFrom != kAllRight ? findTexture(textures, kWrongLetterKey) : 0;
  std::size_t index = 0;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at), ++index) {
    if (wrong != 0 && index >= wrongFrom) {
      drawTexturedRect(wrong, left + penX, textY, letterWidth, letterHeight);
    }
    drawTexturedRect(lookup(textures, glyphKey(characterAt(text, at))), left + penX, textY,
                     letterWidth, letterHeight);
    penX += letterWidth;
  }
}
