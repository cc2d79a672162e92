// Start screen, play, pause, game over and the saving of a new best score.
#include <algorithm>
#include <string>

#include "base/GameFiles.h"
#include "data/HighScoreFile.h"
#include "platform/Draw.h"
#include "platform/Failure.h"
#include "shell/Game.h"

namespace {

// Left arrow toggles the pause only when the previous frame that saw it held
// is more than this long ago; with the key-up rule (pauseKeyDown) one press
// toggles once at any frame rate.
constexpr float kPauseKeyGuardSeconds = 0.02f;
// The pile may not reach higher than this (window y of its top).
constexpr std::int32_t kPileLimitY = 90;

}  // namespace

void Game::startNewGame() {
  startCountedGame();
  // A new game is played, not read about.
  progressPage->open = false;
  // The game just ended may have saved a record; the next must beat that,
  // or high.txt would go down.
  recordToBeat = std::max(recordToBeat, gameState.highScore);
  fallingWords.clear();
  scoreTally.reset();
  gameState.lastWord.clear();
  gameOver = false;
  paused = false;
  pausedAway = false;
  screenFull = false;
  onStartScreen = false;
  gameState.newHighScore = false;
  initialsEntered = false;
  recordSavedThisGame = false;
  showInstructions = false;
  showGetReady = true;
}

void Game::handlePauseKey() {
  if (gameState.lastWord.empty() && !gameOver) showGetReady = true;
  if (onStartScreen) startCountedGame();
  onStartScreen = false;
  pauseKeyPrevMs = pauseKeyMs;
  pauseKeyMs = static_cast<float>(host.ticks());
  if (!pauseKeyDown && (pauseKeyMs - pauseKeyPrevMs) / 1000.0f > kPauseKeyGuardSeconds) {
    if (!paused) {
      paused = true;
    } else if (!gameState.helpOpen) {
      paused = false;
      pausedAway = false;
    }
  }
}

void Game::pauseForLostKeyboard() {
  // A child called away comes back to the game as it was left: paused as Left
  // pauses it, and told why. Only Left plays on.
  if (onStartScreen || gameOver || paused) return;
  paused = true;
  pausedAway = true;
}

void Game::checkGameOver() {
  std::int32_t pileTop = kWindowHeight;
  for (const TextBlock& word : fallingWords) {
    if (!word.moving) pileTop = std::min(pileTop, static_cast<std::int32_t>(word.yPos));
  }
  if (!gameOver && pileTop <= kPileLimitY) gameOver = true;
  if (fallingWords.size() == kMaxWords && !gameOver && !fallingWords.back().moving) {
    gameOver = true;
    screenFull = true;
  }
}

bool Game::handleNewHighScore() {
  // Against a bar fixed for the whole game: a better game keeps this true
  // every frame, which is what lets Return's initials be saved in its frame.
  if (gameState.score <= recordToBeat) return true;
  const std::string content =
      highScoreContent(gameState.score, gameState.initials, initialsEntered);
  if (content != lastSavedHighScore) {
    const char* highScoreFile = gameFilePath(GameFileId::highScore);
    RecordOnDisk onDisk;
    switch (saveBestScore(highScoreFile, gameState.score, content, recordSavedThisGame, onDisk)) {
      case BestScoreSaveOutcome::saved:
        lastSavedHighScore = content;
        recordSavedThisGame = true;
        break;
      case BestScoreSaveOutcome::beatenElsewhere:
        keepRecordSavedElsewhere(onDisk);
        return true;
      case BestScoreSaveOutcome::failed:
        exitStatus =
            endWithFailure(MessageStream::out,
                           std::string("Error opening high score file ") + highScoreFile + " ");
        return false;
    }
  }
  gameState.highScore = gameState.score;
  gameState.newHighScore = true;
  return true;
}

void Game::keepRecordSavedElsewhere(const RecordOnDisk& onDisk) {
  // Another copy of the game saved a record this game does not beat: this
  // game ends as one that never beat the best, and the bar shows that record.
  recordToBeat = std::max(recordToBeat, onDisk.score);
  gameState.highScore = onDisk.score;
  gameState.initials = onDisk.initials;
  highScoreInitials = onDisk.initials;
  gameState.newHighScore = false;
}
