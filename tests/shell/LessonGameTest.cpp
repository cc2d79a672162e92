// Lessons in the real game, frame by frame on the fake clock: a lesson's words,
// its end and card, the history's pace, lessons.txt across a restart, and
// Practise my misses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "base/GameFiles.h"
#include "base/Utf8.h"
#include "data/HistoryFile.h"
#include "data/LessonFile.h"
#include "shell/PlayerSettings.h"

namespace {

// A list with a few words of the first stage's letters and many without.
constexpr const char* kWords =
    "#ANIMALS\nCAT\nDOG\nHORSE\n#PLACES\nDALLAS\nALASKA\nPARIS\n#THINGS\nLAMP\nFLASK\nSALSA\n"
    "#TRANSPORTATION\nBUS\n#MUSIC\nDRUM\n#ANIME\nMECHA\n";

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LessonGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeGameFiles(dir.path, kWords, "0\nAAA");
    // The keyboard's pictures, which lessons show from the start.
    for (std::size_t id = static_cast<std::size_t>(GameFileId::keyLittle);
         id <= static_cast<std::size_t>(GameFileId::lessonNewLetter); ++id) {
      const GameFile& file = kGameFiles[id];
      writeTga(dir.path / file.path, file.width, file.height);
    }
  }

  void startLessons(GameHarness& harness) {
    harness.game.lessons.enabled = true;
    harness.game.keyboardGuide.layout = LayoutName::us;
    ASSERT_EQ(harness.startUp(), 0);
  }

  // Types every word as it comes, a key a frame, until the lesson's card shows.
  void typeLesson(GameHarness& harness, std::vector<std::string>& fallen) {
    for (int frame = 0; frame < 40000 && !harness.game.lessonCard->open; ++frame) {
      harness.frame();
      for (const TextBlock& word : harness.game.fallingWords) {
        if (word.isDead || !word.moving) continue;
        fallen.push_back(word.word);
        harness.type(word.word);
        break;
      }
    }
  }

  ScratchDir dir{"lessons"};
};

TEST_F(LessonGameTest, ALessonTypedRightAndFastEarnsALetterWithinTwoAndKeepsIt) {
  {
    GameHarness h;
    startLessons(h);
    EXPECT_TRUE(h.game.keyboardGuide.shown);
    h.tapHeld(kScancodeRight);
    ASSERT_TRUE(h.game.lessons.inLesson);
    EXPECT_EQ(h.game.pace.kind, PaceKind::adaptive);
    const std::vector<std::string> learned = h.game.lessons.learned();
    std::vector<std::string> fallen;
    typeLesson(h, fallen);
    ASSERT_TRUE(h.game.lessonCard->open);
    EXPECT_EQ(fallen.size(), 20u);
    for (const std::string& word : fallen) {
      for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
        EXPECT_NE(std::find(learned.begin(), learned.end(), characterAt(word, at)), learned.end())
            << word;
      }
    }
    EXPECT_DOUBLE_EQ(h.game.lessonCard->view.accuracy, 100.0);
    EXPECT_GT(h.game.lessonCard->view.wpm, 15.0);
    if (h.game.lessonCard->view.newLetter.empty()) {
      h.tapHeld(kScancodeRight);
      EXPECT_FALSE(h.game.lessonCard->open);
      typeLesson(h, fallen);
      ASSERT_TRUE(h.game.lessonCard->open);
    }
    EXPECT_EQ(h.game.lessonCard->view.newLetter, "E");
    EXPECT_EQ(h.game.lessonCard->view.focus, "E");
    EXPECT_EQ(h.game.lessonCard->view.keys.size(), 8u);
    h.runFor(100);
    const HistoryReading history = readHistory(fileText("history.csv"), kHistoryMaxGames);
    ASSERT_FALSE(history.games.empty());
    for (const GameSummary& game : history.games) EXPECT_EQ(game.pace, "learn");
  }
  std::string problem;
  const std::optional<LessonStore> kept = readLessonFile(fileText("lessons.txt"), problem);
  ASSERT_TRUE(kept) << problem;
  ASSERT_NE(kept->find("us"), nullptr);
  EXPECT_EQ(kept->find("us")->learned, 8u);

  // The next start begins at the stage reached.
  GameHarness again;
  startLessons(again);
  EXPECT_EQ(again.game.lessons.learned().size(), 8u);
  again.tapHeld(kScancodeRight);
  EXPECT_EQ(again.game.lessons.focus(), "E");
}

TEST_F(LessonGameTest, ATornLessonFileStartsAgainAtTheFirstStage) {
  {
    std::ofstream torn("lessons.txt", std::ios::binary);
    torn << "vortle lessons 1\nstage us 12\nkey us A 30";
  }
  testing::internal::CaptureStderr();
  GameHarness h;
  startLessons(h);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("lessons.txt"), std::string::npos) << said;
  EXPECT_EQ(h.game.lessons.learned().size(), 7u);
  h.tapHeld(kScancodeRight);
  EXPECT_TRUE(h.game.lessons.inLesson);
}

TEST_F(LessonGameTest, POnTheProgressPagePlaysTheWordsThatGotAway) {
  GameSummary past;
  past.ended = "2027-01-02T09:15:03+01:00";
  past.missedWords = {"HORSE", "PARIS", "HORSE"};
  past.missedKeys = {{"R", 2}};
  {
    std::ofstream history("history.csv", std::ios::binary);
    history << kHistoryHeader << "\n" << historyLine(past);
  }
  GameHarness h;
  ASSERT_EQ(h.startUp(), 0);
  pushLayoutKeys({keyDown(kScancodeTab, SDLK_TAB), keyUp(kScancodeTab, SDLK_TAB)});
  h.frame();
  ASSERT_TRUE(h.game.progressPage->open);
  pushKeyRelease('p');
  h.frame();
  EXPECT_FALSE(h.game.progressPage->open);
  EXPECT_EQ(h.game.typedText, "") << "P types nothing";
  std::vector<std::string> spawned;
  for (int frame = 0; frame < 20000 && spawned.size() < 5; ++frame) {
    const std::string last = h.game.gameState.lastWord;
    h.frame();
    if (h.game.gameState.lastWord != last || (spawned.empty() && !last.empty())) {
      spawned.push_back(h.game.gameState.lastWord);
      h.game.fallingWords.clear();  // out of the way of the next
    }
  }
  ASSERT_GE(spawned.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(spawned.begin(), spawned.begin() + 3),
            (std::vector<std::string>{"HORSE", "PARIS", "HORSE"}));
  // Then words rich in R, the key missed most.
  EXPECT_NE(spawned[3].find('R'), std::string::npos) << spawned[3];
}

}  // namespace

namespace {

// Lessons chosen in Options beside the pace: from the next game, and at the next start.
TEST_F(LessonGameTest, LessonsChosenInOptionsStartWithTheNextGameAndAreKept) {
  {
    GameHarness h;
    ASSERT_EQ(h.startUp(), 0);
    EXPECT_FALSE(h.game.lessons.enabled);
    h.game.choices->pace = ChoicePanel::kLessonsChoice;
    h.game.choices->paceChanged = true;
    h.game.takeChoices();
    h.tapHeld(kScancodeRight);
    EXPECT_TRUE(h.game.lessons.enabled);
    EXPECT_TRUE(h.game.lessons.inLesson);
    EXPECT_TRUE(loadPlayerSettings(h.game.settingsPath).lessons.value_or(false));
    // A pace chosen again ends them from the next game.
    h.game.choices->pace = 1;
    h.game.choices->paceChanged = true;
    h.game.takeChoices();
    h.tapHeld(kScancodeRight);
    EXPECT_FALSE(h.game.lessons.enabled);
    EXPECT_FALSE(h.game.lessons.inLesson);
    EXPECT_EQ(h.game.pace.kind, PaceKind::normal);
    EXPECT_FALSE(loadPlayerSettings(h.game.settingsPath).lessons.value_or(false));
  }
}

}  // namespace

namespace {

// Two copies of the game taught on two layouts: a lesson's end writes its own
// layout's stage and keeps the other's, read again under the lock.
TEST_F(LessonGameTest, ALessonsEndKeepsAnotherLayoutsStageWrittenMeanwhile) {
  GameHarness h;
  startLessons(h);
  h.tapHeld(kScancodeRight);
  {
    std::ofstream other("lessons.txt", std::ios::binary);
    other << "vortle lessons 1\nstage fr 12\nkey fr Q 250r\nend\n";
  }
  h.game.gameOver = true;  // the pile won: the lesson ends all the same
  h.game.finishLessonWhenDone();
  EXPECT_TRUE(h.game.lessonCard->open);
  std::string problem;
  const std::optional<LessonStore> kept = readLessonFile(fileText("lessons.txt"), problem);
  ASSERT_TRUE(kept) << problem;
  ASSERT_NE(kept->find("fr"), nullptr);
  EXPECT_EQ(kept->find("fr")->learned, 12u);
  ASSERT_NE(kept->find("us"), nullptr);
  EXPECT_EQ(kept->find("us")->learned, 7u);
}

}  // namespace
