// A game's start and end as the history counts them: from the first Left on
// the start screen, or Right, to game over, the next Right or Escape.
#include <ctime>
#include <filesystem>

#include "platform/LocalTime.h"
#include "shell/Game.h"
#include "shell/ProgressSummary.h"

void Game::startCountedGame() {
  finishCountedGame();
  if (nextGamePace) switchPace(*nextGamePace);
  nextGamePace.reset();
  if (nextGameLessons) lessons.enabled = *nextGameLessons;
  nextGameLessons.reset();
  playStats.start();
  challenge.startGame();
  if (!practiceStarting) practice.clear();
  // A lesson left unfinished ends with its game; another starts if lessons go on.
  lessons.inLesson = false;
  lessonCard->open = false;
  if (lessons.enabled && !practice.active()) startLesson();
}

void Game::finishCountedGame() {
  if (!playStats.counting) return;
  playStats.counting = false;
  // A game in which nothing was typed tells nothing about the player.
  if (playStats.keystrokes == 0) return;
  history.record(gameSummary());
}

GameSummary Game::gameSummary() const {
  GameSummary game;
  game.ended = localTimestamp(std::time(nullptr));
  game.seconds = playStats.playSeconds;
  game.score = gameState.score;
  game.wordsTyped = playStats.wordsTyped;
  game.wordsLanded = playStats.wordsLanded;
  game.characters = playStats.charactersRight;
  game.wpm = playStats.wordsPerMinute();
  game.accuracy = playStats.accuracyPercent();
  game.pace = lessons.enabled && !practice.active() ? "learn" : paceName(pace.kind);
  game.category = gameState.category;
  game.wordList = history.wordListName.empty() ? std::filesystem::path(wordFile).filename().string()
                                               : history.wordListName;
  game.missedKeys = playStats.missedKeysMostFirst();
  game.missedWords = playStats.missedWords;
  game.seed = challenge.seed.value_or(std::string());
  game.typingWpm = playStats.typingWordsPerMinute();
  return game;
}

void Game::toggleProgressPage() {
  ProgressPage& page = *progressPage;
  if (page.open) {
    // Closing leaves a game paused: Left resumes it, as after any pause.
    page.open = false;
    return;
  }
  // A history that cannot be read shows as none: the page shows what it has.
  // No more games than a history keeps, however long the file: the best
  // speed is of them all.
  std::vector<GameSummary> games =
      readHistory(readHistoryFile(history.path).bytes, kHistoryMaxGames).games;
  // The game in play is the latest, once anything has been typed in it.
  if (playStats.counting && playStats.keystrokes > 0) games.push_back(gameSummary());
  page.view = progressViewOf(games);
  showLessonStage();
  page.open = true;
  if (!gameOver) paused = true;
}
