// The pace and language chosen in Options: remembered in settings.txt, the
// pace from the next game; a file that is missing, garbled or cannot be
// written never stops the game.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "GameTestFixture.h"
#include "shell/PlayerSettings.h"

namespace {

// Tests the settings file from both ends: bytes put on disk are read back through
// loadPlayerSettings, and clicks on the Options page are checked by the text they leave in the
// file and by the game's own state. The clicks go to fixed window positions, so a choice is
// reached only while Options is open, and a new pace shows only after another startPlaying.
constexpr std::int32_t kOptionsX = 600, kOptionsY = 240;
constexpr std::int32_t kRisingX = 262, kPaceY = 398;
constexpr std::int32_t kDeutschX = 270, kLanguageY = 460;

class PlayerSettingsTest : public GameTest {
 protected:
  // The choices' card and dot, and a pace's badge, are pictures a folder may
  // lack: this one has them.
  void SetUp() override {
    // Written before the base set-up, so the pictures are in place for whatever it loads; the
    // badge check further down needs a texture other than 0.
    for (GameFileId id :
         {GameFileId::optionsChoices, GameFileId::radioDot, GameFileId::paceRisingBadge}) {
      writeTga(dir.path / gameFilePath(id), 4, 4, 10, 20, 30);
    }
    GameTest::SetUp();
  }
  void clickAt(std::int32_t x, std::int32_t y) {
    pushLeftClick(x, y);
    h.frame();
  }
};

}  // namespace

TEST_F(PlayerSettingsTest, AFileIsReadForWhatItCanBeTrustedWith) {
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
    std::optional<PaceKind> pace;
    std::optional<Language> language;
    // Cases that leave this out still check that no keyboard choice was read.
    std::optional<bool> keyboardShown = std::nullopt;
  } cases[] = {
      {"no file", nullptr, std::nullopt, std::nullopt},
      {"both chosen", "pace=rising\nlanguage=fr\n", PaceKind::rising, Language::french},
      {"values it does not know", "pace=fast\nlanguage=xx\nkeyboard=up\n", std::nullopt,
       std::nullopt},
      {"torn", "pace=adaptive\nlang", PaceKind::adaptive, std::nullopt},
      {"garbage", "\x89PNG\r\n\x1a\n", std::nullopt, std::nullopt},
      {"the keyboard shown", "keyboard=shown\n", std::nullopt, std::nullopt, true},
      {"the keyboard hidden", "language=es\nkeyboard=hidden\n", std::nullopt, Language::spanish,
       false},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file, so that "no file" really finds none.
    std::filesystem::remove("settings.txt");
    if (c.bytes != nullptr) writeText("settings.txt", c.bytes);
    const PlayerSettings settings = loadPlayerSettings("settings.txt");
    EXPECT_EQ(settings.pace, c.pace) << c.what;
    EXPECT_EQ(settings.language, c.language) << c.what;
    EXPECT_EQ(settings.keyboardShown, c.keyboardShown) << c.what;
  }
  std::filesystem::create_directory("a-folder");
  EXPECT_FALSE(loadPlayerSettings("a-folder").pace) << "a folder in its place";
#ifndef _WIN32
  // Nothing opens this pipe for writing, and an ordinary open for reading would wait for a writer,
  // so a loader that waited would hang the test here.
  ASSERT_EQ(::mkfifo("a-pipe", 0600), 0);
  EXPECT_FALSE(loadPlayerSettings("a-pipe").pace) << "a pipe in its place, read without waiting";
#endif
}

TEST_F(PlayerSettingsTest, APaceChosenInOptionsIsRememberedAndRulesTheNextGame) {
  startPlaying();
  clickAt(kOptionsX, kOptionsY);
  ASSERT_TRUE(game().input->optionsOpen);
  clickAt(kRisingX, kPaceY);
  EXPECT_EQ(readText("settings.txt"), "pace=rising\n") << "only what was chosen";
  EXPECT_EQ(game().pace.kind, PaceKind::normal) << "the game in play keeps its pace";
  startPlaying();  // Right: the next game
  EXPECT_EQ(game().pace.kind, PaceKind::rising);
  EXPECT_NE(game().paceBadge->texture, 0u) << "its badge shows";
  // Options was not closed by the new game, so this click needs no other to open it first. The
  // pace line must survive the second save.
  clickAt(kDeutschX, kLanguageY);
  EXPECT_EQ(readText("settings.txt"), "pace=rising\nlanguage=de\n");
  EXPECT_EQ(game().choices->language, 2u);
}

TEST_F(PlayerSettingsTest, ChoicesThatCannotBeSavedLeaveTheGamePlaying) {
  // The folder does not exist, so the file cannot be created. The path changes after set-up, which
  // leaves only later saves to fail.
  game().settingsPath = "no-such-folder/settings.txt";
  startPlaying();
  clickAt(kOptionsX, kOptionsY);
  // Capturing starts once Options is open, so the text held is what the pace click and its frame
  // print.
  testing::internal::CaptureStderr();
  clickAt(kRisingX, kPaceY);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("were not saved to no-such-folder/settings.txt"), std::string::npos) << said;
  EXPECT_TRUE(h.frame());
  startPlaying();
  EXPECT_EQ(game().pace.kind, PaceKind::rising) << "the choice holds for this run";
}
