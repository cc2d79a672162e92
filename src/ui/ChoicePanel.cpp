// The Options panel's pace and language choices: their card, their dots, their clicks.
#include "ui/ChoicePanel.h"

#include "base/GameFiles.h"
#include "platform/TextureLoader.h"

namespace {

// The dot sits just inside the top-left corner of its round box, as a
// category's does in its box.
constexpr std::int32_t kDotOffsetX = 1;
constexpr std::int32_t kDotOffsetY = 2;
constexpr std::int32_t kDotWidth = 20;
constexpr std::int32_t kDotHeight = 15;

// The cell clicked in a row of cells of `width` from `lefts`, lefts.size() for none.
template <std::size_t N>
std::size_t cellAt(std::int32_t x, std::int32_t y, std::int32_t top, std::int32_t bottom,
                   const std::array<std::int32_t, N>& lefts, std::int32_t width) {
  if (y < top || y > bottom) return N;
  for (std::size_t i = 0; i < N; ++i) {
    if (x >= lefts[i] && x <= lefts[i] + width - 1) return i;
  }
  return N;
}

void drawDot(TextureId dot, std::int32_t left, std::int32_t top) {
  drawTexturedRect(dot, left + kDotOffsetX, top + kDotOffsetY, kDotWidth, kDotHeight);
}

}  // namespace

ChoicePanel::ChoicePanel(InputSnapshot& input, GameState& gameState, std::size_t pace,
                         std::size_t language)
    : input(input),
      gameState(gameState),
      pace(pace < kPaceChoices ? pace : 1),
      language(language < kChoices ? language : 0),
      card(loadOptionalTgaTexture(gameFilePath(GameFileId::optionsChoices))),
      dot(loadOptionalTgaTexture(gameFilePath(GameFileId::radioDot))) {}

void ChoicePanel::handleClicks() {
  if (card == 0 || !input.optionsOpen || !input.mouseClicked) return;
  const std::int32_t x = input.mouseX;
  const std::int32_t y = input.mouseY;
  const auto choose = [this](std::size_t& chosen, std::size_t clicked, std::size_t none,
                             bool& changed) {
    if (clicked == none || clicked == chosen) return;
    chosen = clicked;
    changed = true;
    gameState.playSelectSound = true;
  };
  choose(pace, cellAt(x, y, kPaceTop, kPaceBottom, kPaceCellLefts, kPaceCellWidth), kPaceChoices,
         paceChanged);
  choose(language, cellAt(x, y, kLanguageTop, kLanguageBottom, kCellLefts, kCellWidth), kChoices,
         languageChanged);
}

void ChoicePanel::draw() const {
  if (card == 0 || !input.optionsOpen) return;
  drawTexturedRect(card, kCardX, kCardY, kCardWidth, kCardHeight);
  drawDot(dot, kPaceCellLefts[pace], kPaceTop);
  drawDot(dot, kCellLefts[language], kLanguageTop);
}
