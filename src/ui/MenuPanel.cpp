// The window's furniture and the Options, Help and About panels.
#include "ui/MenuPanel.h"

#include <array>
#include <cstddef>

#include "base/GameFiles.h"
#include "platform/TextureLoader.h"

namespace {

// Where a picture goes: top-left corner and the size it is stretched to,
// whatever the size of its file.
struct Placement {
  std::int32_t x, y, width, height;
};

constexpr Placement kLogo{520, 20, 260, 55};
constexpr Placement kOptionsButton{520, 220, 260, 40};
constexpr Placement kOptionsOpenPanel{520, 220, 260, 300};  // covers all three buttons
constexpr Placement kHelpButton{520, 260, 260, 40};         // closed and open alike
constexpr Placement kHelpInstructions{20, 20, 480, 480};    // the play area
constexpr Placement kAboutButton{520, 300, 260, 40};
constexpr Placement kAboutOpenPanel{520, 300, 260, 250};
constexpr Placement kCloudBackground{0, 0, 500, 500};
constexpr Placement kMarkerLeft{20, 80, 10, 17};
constexpr Placement kMarkerRight{490, 80, 10, 17};
constexpr std::array<Placement, 3> kVertBorders{
    {{0, 0, 20, 800}, {500, 0, 20, 800}, {780, 0, 20, 800}}};
constexpr std::array<Placement, 3> kHorzBorders{
    {{0, 0, 800, 20}, {0, 500, 500, 20}, {0, 580, 800, 20}}};
constexpr Placement kTextTypeArea{20, 520, 760, 60};

// A check mark sits just inside the top-left corner of its entry.
constexpr std::int32_t kCheckMarkOffsetX = 1;
constexpr std::int32_t kCheckMarkOffsetY = 2;

// The option rows of the Options panel picture all share one column; the rows
// are not evenly spaced.
constexpr std::int32_t kOptionLeft = 745;
constexpr std::int32_t kOptionRight = 767;

struct CategoryRow {
  const char* name;
  std::int32_t top, bottom;
};
constexpr std::array<CategoryRow, 7> kCategoryRows{{
    {"default", 286, 303},
    {"animals", 312, 329},
    {"places", 339, 356},
    {"things", 364, 381},
    {"transportation", 390, 407},
    {"music", 416, 433},
    {"anime", 440, 457},
}};
// "default", all words, is chosen until the player picks another.
constexpr std::int32_t kStartCategoryIndex = 0;

constexpr const char* kMusicOptionName = "playMusicOption";
constexpr std::int32_t kMusicTop = 490;
constexpr std::int32_t kMusicBottom = 507;

TextureId loadPicture(GameFileId id) {
  return loadTgaTexture(gameFilePath(id), nullptr, nullptr);
}

void drawAt(TextureId texture, const Placement& where) {
  drawTexturedRect(texture, where.x, where.y, where.width, where.height);
}

void drawCheckMark(const OptionEntry& entry) {
  drawTexturedRect(entry.texture, entry.left + kCheckMarkOffsetX, entry.top + kCheckMarkOffsetY,
                   entry.width, entry.height);
}

bool isOdd(std::int32_t count) {
  return count % 2 != 0;
}

// The music switch takes only clicks strictly inside its rectangle, unlike the
// category entries.
bool strictlyInside(const OptionEntry& entry, std::int32_t x, std::int32_t y) {
  return entry.left < x && x < entry.right && entry.top < y && y < entry.bottom;
}

std::vector<OptionEntry> makeCategoryOptions() {
  std::vector<OptionEntry> entries;
  entries.reserve(kCategoryRows.size());
  for (std::size_t i = 0; i < kCategoryRows.size(); ++i) {
    const CategoryRow& row = kCategoryRows[i];
    entries.emplace_back(row.name, kOptionLeft, kOptionRight, row.top, row.bottom,
                         static_cast<std::int32_t>(i) == kStartCategoryIndex);
  }
  return entries;
}

}  // namespace

MenuPanel::MenuPanel(InputSnapshot& input, GameState& gameState)
    : input(input),
      gameState(gameState),
      selectedCategory(kCategoryRows[kStartCategoryIndex].name),
      selectedIndex(kStartCategoryIndex),
      musicClicks(0),
      logo(loadPicture(GameFileId::logo)),
      vertBorder(loadPicture(GameFileId::vertBorder)),
      horzBorder(loadPicture(GameFileId::horzBorder)),
      cloudBackground(loadPicture(GameFileId::cloudBackground)),
      textTypeArea(loadPicture(GameFileId::textTypeArea)),
      optionsButton(loadPicture(GameFileId::optionsButton)),
      optionsOpenPanel(loadPicture(GameFileId::optionsOpenPanel)),
      helpButton(loadPicture(GameFileId::helpButton)),
      helpOpenButton(loadPicture(GameFileId::helpOpenButton)),
      helpInstructions(loadPicture(GameFileId::helpInstructions)),
      aboutButton(loadPicture(GameFileId::aboutButton)),
      aboutOpenPanel(loadPicture(GameFileId::aboutOpenPanel)),
      markerLeft(loadPicture(GameFileId::markerLeft)),
      markerRight(loadPicture(GameFileId::markerRight)),
      categoryOptions(makeCategoryOptions()),
      // Music starts on, so its check mark starts shown; the flag never changes
      // and musicClicks alone says whether music is on.
      musicOption(kMusicOptionName, kOptionLeft, kOptionRight, kMusicTop, kMusicBottom, true) {
  // The categories are one of many: a dot in a round box, where the picture
  // folder has it; the music switch keeps its tick.
  const TextureId dot = loadOptionalTgaTexture(gameFilePath(GameFileId::radioDot));
  if (dot != 0) {
    for (OptionEntry& entry : categoryOptions) entry.texture = dot;
  }
  // The spawner reads the category from GameState, never from the panel. No
  // entry looks at GameState while it is built, so setting it after they are
  // built is the same as setting it before.
  this->gameState.category = selectedCategory;
}

void MenuPanel::handleClicks() {
  for (const OptionEntry& entry : categoryOptions) {
    if (entry.isSelected) selectedCategory = entry.name;
  }
  // The buttons themselves belong to the input snapshot; the options take
  // clicks only while their panel is shown.
  if (!input.optionsOpen || !input.mouseClicked) return;
  const std::int32_t x = input.mouseX;
  const std::int32_t y = input.mouseY;

  if (strictlyInside(musicOption, x, y)) {
    gameState.playSelectSound = true;
    musicClicks += 1;
    gameState.musicOn = !isOdd(musicClicks);
  }

  // A radio group: a click on the entry already chosen does nothing, not even
  // the select sound.
  for (std::size_t i = 0; i < categoryOptions.size(); ++i) {
    OptionEntry& entry = categoryOptions[i];
    if (static_cast<std::int32_t>(i) == selectedIndex || !entry.contains(x, y)) continue;
    gameState.playSelectSound = true;
    entry.isSelected = true;
    categoryOptions[static_cast<std::size_t>(selectedIndex)].isSelected = false;
    selectedIndex = static_cast<std::int32_t>(i);
    selectedCategory = entry.name;
    gameState.category = selectedCategory;
  }
}

void MenuPanel::draw() {
  drawAt(logo, kLogo);
  drawButtonsAndOpenPanel();
  // The help instructions take the cloud background's place.
  if (!input.helpOpen) drawAt(cloudBackground, kCloudBackground);
  drawAt(markerLeft, kMarkerLeft);
  drawAt(markerRight, kMarkerRight);
  for (const Placement& where : kVertBorders) drawAt(vertBorder, where);
  for (const Placement& where : kHorzBorders) drawAt(horzBorder, where);
  drawAt(textTypeArea, kTextTypeArea);
  if (input.optionsOpen) drawCheckMarks();
}

void MenuPanel::drawButtonsAndOpenPanel() {
  // Options and About count as open by the parity of their click counts, Help
  // by its flag; the input snapshot keeps both forms in step.
  if (isOdd(input.optionsClickCount)) {
    drawAt(optionsOpenPanel, kOptionsOpenPanel);
  } else if (isOdd(input.aboutClickCount)) {
    drawAt(aboutOpenPanel, kAboutOpenPanel);
    drawAt(helpButton, kHelpButton);
    drawAt(optionsButton, kOptionsButton);
  } else if (input.helpOpen) {
    drawAt(aboutButton, kAboutButton);
    drawAt(helpOpenButton, kHelpButton);
    drawAt(helpInstructions, kHelpInstructions);
    drawAt(optionsButton, kOptionsButton);
  } else {
    drawAt(aboutButton, kAboutButton);
    drawAt(helpButton, kHelpButton);
    drawAt(optionsButton, kOptionsButton);
  }
}

void MenuPanel::drawCheckMarks() {
  if (musicOption.isSelected && !isOdd(musicClicks)) drawCheckMark(musicOption);
  for (const OptionEntry& entry : categoryOptions) {
    if (entry.isSelected) drawCheckMark(entry);
  }
}
