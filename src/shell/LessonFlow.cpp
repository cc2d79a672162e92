// Lessons and practice in the game: their words, their keys, a lesson's end
// and card, and lessons.txt kept in the player's folder.
#include <iostream>

#include "base/GameFiles.h"
#include "base/Utf8.h"
#include "platform/RecordFile.h"
#include "platform/RegularFile.h"
#include "platform/TextureLoader.h"
#include "shell/Game.h"
#include "shell/ProgressHistory.h"

namespace {

// Beside high.txt and history.csv in the player's folder.
constexpr const char* kLessonFile = "lessons.txt";

std::vector<std::string> everyWord(const WordList& list) {
  std::vector<std::string> words;
  for (const std::string& line : list.lines) {
    if (wordHeaderCategory(line) < 0 && !line.empty()) words.push_back(line);
  }
  return words;
}

void say(const std::string& message) {
  if (!message.empty()) std::cerr << "vortle: " << message << '\n';
}

}  // namespace

void Game::prepareLessons() {
  std::string message;
  const RegularFileRead read = readRegularFile(kLessonFile, kLessonFileMaxBytes + 1);
  switch (read.outcome) {
    case RegularFileRead::Outcome::missing:
      lessons.loadStore("", false, message);
      break;
    case RegularFileRead::Outcome::read:
      lessons.loadStore(read.bytes, true, message);
      break;
    case RegularFileRead::Outcome::notAFile:
    case RegularFileRead::Outcome::unreadable:
      // Never written over: what is there is not ours to replace.
      lessonsCanSave = read.outcome == RegularFileRead::Outcome::unreadable;
      lessons.loadStore("", false, message);
      message = std::string(kLessonFile) + " could not be read (" + read.why +
                "): lessons start at the first stage";
      break;
  }
  say(message);
  message.clear();
  lessons.chooseLayout(layoutCode(keyboardGuide.layout), message);
  say(message);

  LessonCardPictures pictures;
  pictures.card = loadOptionalTgaTexture(gameFilePath(GameFileId::lessonCard));
  pictures.newLetter = loadOptionalTgaTexture(gameFilePath(GameFileId::lessonNewLetter));
  pictures.digits = progressPage->digits;
  pictures.bars = progressPage->bars;
  lessonCard.emplace(textureTable, pictures);
  lessonStrip.emplace(textureTable,
                      loadOptionalTgaTexture(gameFilePath(GameFileId::lessonProgressStrip)));
  // Lessons start with the keyboard shown: it tells where each key is.
  if (lessons.enabled) keyboardGuide.shown = true;
}

void Game::showLessonStage() {
  // A player who never took a lesson sees only P's hint.
  const bool taught = lessons.enabled || !lessons.stage().keys.empty();
  lessonStrip->learned = taught ? lessons.learned() : std::vector<std::string>();
  lessonStrip->focus = lessons.focus();
  lessonStrip->next = lessons.upcoming();
}

void Game::startLesson() {
  lessons.startLesson(everyWord(wordList));
  lessonCard->open = false;
  // A lesson's pace follows the player.
  switchPace(PaceKind::adaptive);
  showKeyboard(true);
}

void Game::finishLessonWhenDone() {
  if (!lessons.inLesson) return;
  if (!gameOver && !lessons.lessonDone(fallingWords.size())) return;
  lessons.finishLesson();
  lessonCard->view = lessons.card;
  lessonCard->open = true;
  gameOver = true;
  saveLessons();
}

void Game::saveLessons() {
  if (!lessonsCanSave) return;
  // Another copy of the game may have taught another layout meanwhile: under
  // the lock, the file as it is now keeps its other layouts, and this one's
  // stage replaces its own.
  RecordLock lock(kLessonFile);
  LessonStore merged;
  const RegularFileRead read = readRegularFile(kLessonFile, kLessonFileMaxBytes + 1);
  if (read.outcome == RegularFileRead::Outcome::read) {
    std::string problem;
    if (std::optional<LessonStore> kept = readLessonFile(read.bytes, problem)) merged = *kept;
  } else if (read.outcome == RegularFileRead::Outcome::notAFile) {
    say(std::string(kLessonFile) + " is not a file the game writes over (" + read.why +
        "): this lesson's progress was not saved");
    return;
  }
  const LessonLayoutStage& ours = lessons.stage();
  if (LessonLayoutStage* theirs = merged.find(ours.layout)) {
    *theirs = ours;
  } else {
    merged.layouts.push_back(ours);
  }
  if (!writeHighScoreFile(kLessonFile, lessonFileText(merged))) {
    say(std::string(kLessonFile) + " could not be written: this lesson's progress was not saved");
  }
}

std::string Game::expectedLetter(const std::string& typed) const {
  for (const TextBlock& word : fallingWords) {
    if (word.isDead || !word.moving) continue;
    if (word.word.size() > typed.size() && word.word.compare(0, typed.size(), typed) == 0) {
      return characterAt(word.word, typed.size());
    }
  }
  return std::string();
}

void Game::startPractice() {
  const std::vector<GameSummary> games =
      readHistory(readHistoryFile(history.path).bytes, kHistoryMaxGames).games;
  const PracticeWords words = practiceWordsOf(games, everyWord(wordList));
  practice.clear();
  practice.words = words.missed;
  practice.repeat = words.rich;
  lessons.inLesson = false;
  lessonCard->open = false;
  progressPage->open = false;
  practiceStarting = true;
  typedText.clear();  // the P itself is no part of the game
  startNewGame();
  practiceStarting = false;
}

std::optional<std::string> Game::queuedWord() {
  if (lessons.inLesson) return lessons.words.take();
  if (practice.active()) {
    std::string word = practice.take();
    if (!word.empty()) return word;
  }
  return std::nullopt;
}
