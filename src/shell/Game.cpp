#include "shell/Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/HighScoreFile.h"
#include "platform/Keyboard.h"
#include "platform/TextureLoader.h"

namespace {

constexpr const char* kWordFile = "words.txt";
constexpr const char* kHighScoreFile = "high.txt";
constexpr int kStartupFailure = 1;
constexpr int kHitFrameCount = 12;
// The cursor steps by a fixed amount per updating frame, not by frame time.
constexpr float kCursorStep = 0.001f;

constexpr std::int32_t kStatusX = 520, kStatusY = 340;
constexpr std::int32_t kOverlayX = 60, kOverlayY = 200;

// A folder opens as a stream on Linux but holds no text: treat it as missing.
bool openTextFile(std::ifstream& in, const char* path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  in.clear();
  in.open(path);
  return in.is_open();
}

}  // namespace

Game::Game(Host& host, SoundCues& sounds) : host(host), sounds(sounds) {}

int Game::startUp() {
  std::ifstream in;
  if (!openTextFile(in, kWordFile)) {
    std::printf("Error opening word file %s ", kWordFile);
    return kStartupFailure;
  }
  wordList.readWordList(in);
  in.close();

  if (!openTextFile(in, kHighScoreFile)) {
    std::printf("Error opening high score file %s ", kHighScoreFile);
    return kStartupFailure;
  }
  loadedHighScore = readHighScore(in, highScoreInitials);
  recordToBeat = loadedHighScore;
  in.close();

  endGameImage = loadTgaTexture("images/endGame.tga", &statusWidth, &statusHeight);
  playingImage = loadTgaTexture("images/playing.tga", &statusWidth, &statusHeight);
  pausedImage = loadTgaTexture("images/paused.tga", &statusWidth, &statusHeight);
  startImage = loadTgaTexture("images/startImg.tga", &statusWidth, &statusHeight);
  newHighScoreImage = loadTgaTexture("images/new_high_score.tga", &overlayWidth, &overlayHeight);
  endGameInstructionsImage =
      loadTgaTexture("images/end_game_instructions.tga", &overlayWidth, &overlayHeight);
  getReadyImage = loadTgaTexture("images/get_ready.tga", &overlayWidth, &overlayHeight);
  beginImage = loadTgaTexture("images/begin.tga", &overlayWidth, &overlayHeight);

  for (int i = 0; i < kHitFrameCount; ++i) {
    char path[32];
    std::snprintf(path, sizeof path, "images/hit_%02d.tga", i);
    hitFrames.push_back(loadTgaTexture(path, nullptr, nullptr));
  }
  hitAnimationData.frames = hitFrames;
  hitAnimationData.sequences.push_back(FrameRange{0, kHitFrameCount});

  fillTextureTable(textureTable);

  gameState = GameState{};
  gameState.highScore = loadedHighScore;
  gameState.initials = highScoreInitials;
  scoreBar.emplace(gameState, textureTable);
  // The tally was bound to gameState at construction and its counts are 0.
  input.emplace(gameState);
  inputLine.emplace(typedText, textureTable);
  panel.emplace(*input, gameState);

  currentSecond = static_cast<std::int32_t>(host.ticks());
  previousSecond = 0;
  spawnCounter = 0;
  highestSecond = INT32_MIN;
  restartSpawnCounter = false;
  fallingWords.reserve(kMaxWords);

  sounds.startMusic();
  keyState = host.keyboardState();
  return 0;
}

int Game::run() {
  while (runFrame()) {
  }
  return exitStatus;
}

bool Game::runFrame() {
  measureFrameTime();
  sounds.playSelectIfRequested(gameState);
  input->pollInput();
  applyTypedKeys();
  handleGameKeys();
  if (keyState[kScancodeEscape]) quitRequested = true;
  sounds.system.update();
  panel->handleClicks();
  if (!paused) updateGame();
  if (gameOver && !handleNewHighScore()) return false;
  drawScene();
  removeDestroyed();
  specialWordUsed = false;
  sounds.musicStep(gameState.musicOn);
  input->clearFrameInput();
  host.swapWindow();
  return !quitRequested;
}

void Game::measureFrameTime() {
  previousTicks = currentTicks;
  currentTicks = host.ticks();
  frameSeconds = static_cast<float>((currentTicks - previousTicks) / 1000.0);
}

float Game::motionSeconds() const {
  return std::min(frameSeconds, kLongestMotionSeconds);
}

void Game::handleGameKeys() {
  const bool leftSteers = !keyState[kScancodeRight] && keyState[kScancodeLeft];
  if (keyState[kScancodeRight]) {
    startNewGame();
  } else if (leftSteers) {
    handlePauseKey();
  }
  pauseKeyDown = leftSteers;
}

void Game::updateGame() {
  inputLine->text = typedText;
  inputLine->cursor.advance(kCursorStep);
  spawnStep();
  for (Hit& hit : hits) hit.animate(motionSeconds());
  updateFallingWords();
  checkGameOver();
}

TextureId Game::statusImage() const {
  if (paused) return onStartScreen ? startImage : pausedImage;
  return gameOver ? endGameImage : playingImage;
}

void Game::drawScene() {
  clearScreen();
  drawTexturedRect(statusImage(), kStatusX, kStatusY, statusWidth, statusHeight);
  panel->draw();
  const bool helpOpen = gameState.helpOpen;
  if (paused && onStartScreen && !helpOpen) {
    drawTexturedRect(beginImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
  }
  scoreBar->draw();
  inputLine->draw();
  if (!helpOpen) {
    for (TextBlock& word : fallingWords) word.draw();
  }
  if (showGetReady) {
    drawTexturedRect(getReadyImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
  }
  if (gameOver && gameState.newHighScore) {
    drawTexturedRect(newHighScoreImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
    if (showInstructions) {
      drawTexturedRect(endGameInstructionsImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
    }
  }
  for (Hit& hit : hits) hit.draw();
}
