// Start-up in its fixed order, the frame loop and the drawing order.
#include "shell/Game.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/GameFiles.h"
#include "data/HighScoreFile.h"
#include "platform/Failure.h"
#include "platform/Keyboard.h"
#include "platform/RegularFile.h"
#include "platform/TextureLoader.h"

namespace {

constexpr int kHitFrameCount = 12;
// The cursor steps by a fixed amount per updating frame, not by frame time.
constexpr float kCursorStep = 0.001f;

constexpr std::int32_t kStatusX = 520, kStatusY = 340;
constexpr std::int32_t kOverlayX = 60, kOverlayY = 200;

// The most of a word list or a record the game reads: a list of every word
// of a language is a few megabytes; a list or a record written by other means
// may be far larger and still plays, up to this.
constexpr std::uint64_t kMostTextFileBytes = 256 * 1024 * 1024;

// A regular file only, read whole: a folder, a pipe or a device in its place
// is treated as missing, and so is a file past the cap. As bytes: the
// readers drop a CR before a LF themselves.
bool openTextFile(std::istringstream& in, const char* path) {
  RegularFileRead read = readRegularFile(path, kMostTextFileBytes);
  if (read.outcome != RegularFileRead::Outcome::read || read.cut) return false;
  in.clear();
  in.str(std::move(read.bytes));
  return true;
}

}  // namespace

Game::Game(Host& host, SoundCues& sounds)
    : host(host), sounds(sounds), wordFile(gameFilePath(GameFileId::wordList)) {}

int Game::startUp() {
  std::istringstream in;
  if (!openTextFile(in, wordFile.c_str())) {
    return endWithFailure(MessageStream::out,
                          std::string("Error opening word file ") + wordFile + " ");
  }
  wordList.readWordList(in);
  preparePace();

  const char* highScoreFile = gameFilePath(GameFileId::highScore);
  if (!openTextFile(in, highScoreFile)) {
    return endWithFailure(MessageStream::out,
                          std::string("Error opening high score file ") + highScoreFile + " ");
  }
  loadedHighScore = readHighScore(in, highScoreInitials);
  recordToBeat = loadedHighScore;

  const auto loadStatus = [this](GameFileId id) {
    return loadTgaTexture(gameFilePath(id), &statusWidth, &statusHeight);
  };
  const auto loadOverlay = [this](GameFileId id) {
    return loadTgaTexture(gameFilePath(id), &overlayWidth, &overlayHeight);
  };
  endGameImage = loadStatus(GameFileId::endGameImage);
  playingImage = loadStatus(GameFileId::playingImage);
  pausedImage = loadStatus(GameFileId::pausedImage);
  startImage = loadStatus(GameFileId::startImage);
  newHighScoreImage = loadOverlay(GameFileId::newHighScoreImage);
  endGameInstructionsImage = loadOverlay(GameFileId::endGameInstructionsImage);
  getReadyImage = loadOverlay(GameFileId::getReadyImage);
  beginImage = loadOverlay(GameFileId::beginImage);
  screenFullImage = loadOptionalTgaTexture(gameFilePath(GameFileId::screenFullImage));
  pausedAwayImage = loadOptionalTgaTexture(gameFilePath(GameFileId::pausedAwayImage));

  for (int i = 0; i < kHitFrameCount; ++i) {
    const GameFileId frame = nthFile(GameFileId::hitFrame00, static_cast<std::size_t>(i));
    hitFrames.push_back(loadTgaTexture(gameFilePath(frame), nullptr, nullptr));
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
  progressPage.emplace(textureTable);
  paceBadge.emplace(paceBadgePicture(pace.kind));
  keyboard.emplace(keyboardGuide.layout, textureTable);
  prepareLessons();
  // Chosen before start-up (a saved choice, a lesson): the window grows now.
  showKeyboard(keyboardGuide.shown);
  challengeStrip.emplace(challenge.seed.value_or(std::string()), paceBadge->texture != 0,
                         textureTable);
  choices.emplace(*input, gameState,
                  lessons.enabled ? ChoicePanel::kLessonsChoice : paceIndex(pace.kind),
                  static_cast<std::size_t>(language));

  spawnTimer.start(host.ticks());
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
  input->clockMs = currentTicks;
  input->pollInput();
  applyTypedKeys();
  handleGameKeys();
  if (steeringKeyDown(kScancodeEscape)) quitRequested = true;
  sounds.system.update();
  panel->handleClicks();
  choices->handleClicks();
  takeChoices();
  if (!paused) updateGame();
  // After game over the typing is initials, not a word: nothing to light.
  static const std::vector<TextBlock> kNoWords;
  keyboardGuide.update(typedText, gameOver ? kNoWords : fallingWords, *input);
  if (gameOver && !handleNewHighScore()) {
    finishCountedGame();
    return false;
  }
  drawScene();
  removeDestroyed();
  if (gameOver || quitRequested) finishCountedGame();
  specialWordUsed = false;
  sounds.musicStep(gameState.musicOn);
  input->clearFrameInput();
  host.swapWindow();
  return !quitRequested;
}

// The unsigned subtraction stays right when the tick count wraps past 32 bits. Ticks of 5000 and
// then 5016 give 0.016 s. Both readings begin at 0, so the first frame measures the whole time
// since tick zero.
void Game::measureFrameTime() {
  previousTicks = currentTicks;
  currentTicks = host.ticks();
  frameSeconds = static_cast<float>((currentTicks - previousTicks) / 1000.0);
}

float Game::motionSeconds() const {
  return std::min(frameSeconds, kLongestMotionSeconds);
}

bool Game::steeringKeyDown(int scancode) const {
  return keyState[scancode] != 0 || input->wentDown(scancode);
}

void Game::handleGameKeys() {
  if (input->keyboardLost) pauseForLostKeyboard();
  if (input->wentDown(kScancodeTab)) toggleProgressPage();
  if (input->wentDown(kScancodeF2)) toggleKeyboard();
  const bool rightDown = steeringKeyDown(kScancodeRight);
  // Under the progress page the words cannot be seen: Left waits for it to close.
  const bool leftSteers = !rightDown && !progressPage->open && steeringKeyDown(kScancodeLeft);
  if (rightDown) {
    startNewGame();
  } else if (leftSteers) {
    handlePauseKey();
  }
  pauseKeyDown = leftSteers;
}

void Game::updateGame() {
  // Time with the Help page over the words is no time to type them in.
  if (!gameState.helpOpen) playStats.addPlayTime(motionSeconds());
  inputLine->text = typedText;
  inputLine->cursor.advance(kCursorStep);
  applyPace();
  spawnStep();
  for (Hit& hit : hits) hit.animate(motionSeconds());
  updateFallingWords();
  checkGameOver();
  markTypedLetters();
  finishLessonWhenDone();
}

TextureId Game::statusImage() const {
  if (paused) return onStartScreen ? startImage : pausedImage;
  if (gameOver && screenFull && screenFullImage != 0) return screenFullImage;
  return gameOver ? endGameImage : playingImage;
}

void Game::drawScene() {
  clearScreen();
  drawTexturedRect(statusImage(), kStatusX, kStatusY, statusWidth, statusHeight);
  panel->draw();
  paceBadge->draw();
  challengeStrip->draw();
  const bool helpOpen = gameState.helpOpen;
  if (paused && onStartScreen && !helpOpen) {
    drawTexturedRect(beginImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
  }
  scoreBar->draw();
  inputLine->draw();
  const bool wordsHidden = helpOpen || progressPage->open;
  if (!wordsHidden) {
    for (TextBlock& word : fallingWords) word.draw();
  }
  // The lesson's card covers the play area; a new record's overlay comes over it.
  if (!wordsHidden) lessonCard->draw();
  if (showGetReady) {
    drawTexturedRect(getReadyImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
  }
  if (paused && pausedAway && !wordsHidden && pausedAwayImage != 0) {
    drawTexturedRect(pausedAwayImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
  }
  if (gameOver && gameState.newHighScore) {
    drawTexturedRect(newHighScoreImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
    if (showInstructions) {
      drawTexturedRect(endGameInstructionsImage, kOverlayX, kOverlayY, overlayWidth, overlayHeight);
    }
  }
  if (!progressPage->open) {
    for (Hit& hit : hits) hit.draw();
  }
  // With the Options panel, over the foot of the play area.
  choices->draw();
  // Over everything in the play area, the overlays included.
  progressPage->draw();
  // With games to practise; the page for no history yet stays as it is.
  if (progressPage->open && progressPage->view.hasGames) lessonStrip->draw();
  drawKeyboard();
}
