#include "SimulatedTypist.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "DrawRecorder.h"
#include "GameHarness.h"
#include "ScratchFiles.h"
#include "base/Utf8.h"
#include "data/HistoryFile.h"

namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kCharactersPerWord = 5.0;
constexpr float kFloorTop = 475.0f;  // a word's top when it rests on the play area's floor
constexpr std::int32_t kScancodeA = 4;
constexpr std::int32_t kScancodeSpace = 44;
constexpr std::int32_t kScancodeBackspace = 42;
constexpr double kDueSlack = 1e-9;

bool isFalling(const TextBlock& word) {
  return word.moving && !word.isDead;
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// One key, pressed and let go within the frame, typing `character`: a letter
// or space by its key, anything else as text with no key (the game types
// both the same way).
void pressKeyFor(const std::string& character) {
  if (character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z') {
    const char small[] = {static_cast<char>(character[0] - 'A' + 'a'), '\0'};
    const std::int32_t scancode = kScancodeA + (small[0] - 'a');
    pushLayoutKeys({keyDown(scancode, small[0]), textOf(small), keyUp(scancode, small[0])});
  } else if (character == " ") {
    pushLayoutKeys({keyDown(kScancodeSpace, ' '), textOf(" "), keyUp(kScancodeSpace, ' ')});
  } else {
    pushLayoutKeys({textOf(character.c_str())});
  }
}

void pressBackspace() {
  pushLayoutKeys(
      {keyDown(kScancodeBackspace, SDLK_BACKSPACE), keyUp(kScancodeBackspace, SDLK_BACKSPACE)});
}

// A letter that is not the one due: the key beside it, as a slip would be.
std::string slipFrom(const std::string& due) {
  if (due.size() == 1 && due[0] >= 'A' && due[0] < 'Z')
    return std::string(1, static_cast<char>(due[0] + 1));
  return "A";
}

}  // namespace

SimulatedTypist::SimulatedTypist(double wpm, std::uint32_t seed)
    : wordsPerMinute(wpm),
      secondsPerKey(kSecondsPerMinute / (kCharactersPerWord * wpm)),
      random(seed) {}

const TextBlock* SimulatedTypist::findTarget(const Game& game) const {
  if (targetWord.empty()) return nullptr;
  for (const TextBlock& word : game.fallingWords) {
    if (isFalling(word) && word.word == targetWord) return &word;
  }
  return nullptr;
}

bool SimulatedTypist::canFinish(const Game& game, const TextBlock& word) const {
  // Where it will stop: on the floor, or on the highest landed word under it.
  float stopsAt = kFloorTop;
  for (const TextBlock& other : game.fallingWords) {
    if (isFalling(other) || other.isDead) continue;
    const bool under = other.AABB.x <= word.AABB.x + word.AABB.w &&
                       other.AABB.x + other.AABB.w >= word.AABB.x && other.yPos > word.yPos;
    if (under) stopsAt = std::min(stopsAt, other.yPos - static_cast<float>(word.AABB.h));
  }
  const double speed =
      std::max(static_cast<double>(static_cast<std::int32_t>(game.pace.now.fallSpeed)), 1.0);
  const double secondsLeft = (stopsAt - word.yPos) / speed;
  const double keys = static_cast<double>(characterCount(word.word)) * (1.0 + 2.0 * wrongKeyChance);
  return reactionSeconds + keys * secondsPerKey <= secondsLeft;
}

const TextBlock* SimulatedTypist::chooseTarget(const Game& game) const {
  for (const TextBlock& word : game.fallingWords) {
    if (isFalling(word) && canFinish(game, word)) return &word;
  }
  return nullptr;
}

void SimulatedTypist::act(const Game& game, double seconds) {
  // A key due on a frame's tick is due then, not a frame later for the
  // rounding of 0.12 s added up in binary.
  if (seconds + kDueSlack < nextKeySeconds) return;
  const TextBlock* target = findTarget(game);
  if (target == nullptr) {
    target = chooseTarget(game);
    if (target != nullptr) {
      targetWord = target->word;
      nextKeySeconds = seconds + reactionSeconds;
      return;
    }
    targetWord.clear();
  }
  const std::string& typed = game.typedText;
  if (target == nullptr) {
    // Nothing to type: what is left of a word that landed goes.
    if (!typed.empty()) {
      pressBackspace();
      nextKeySeconds = seconds + secondsPerKey;
    } else {
      nextKeySeconds = seconds;
    }
    return;
  }
  if (!startsWith(target->word, typed)) {
    pressBackspace();
  } else {
    const std::string due = characterAt(target->word, typed.size());
    std::bernoulli_distribution slips(wrongKeyChance);
    pressKeyFor(slips(random) ? slipFrom(due) : due);
  }
  nextKeySeconds = seconds + secondsPerKey;
}

double TypistGame::typedShare() const {
  const std::int32_t ended = typed + landed;
  return ended == 0 ? 0.0 : static_cast<double>(typed) / ended;
}

std::string historyAt(double wpm, int games) {
  std::string history = std::string(kHistoryHeader) + "\n";
  for (int i = 0; i < games; ++i) {
    GameSummary game;
    game.ended = "2027-01-01T10:00:00+00:00";
    game.seconds = 300;
    game.characters = static_cast<std::int64_t>(wpm * kCharactersPerWord * 5);
    game.wpm = wpm;
    game.accuracy = 95;
    game.pace = "adaptive";
    game.wordList = "words.txt";
    history += historyLine(game);
  }
  return history;
}

TypistGame playWithTypist(PaceKind pace, double wordsPerMinute, double limitSeconds,
                          const std::string& history, unsigned wordSeed, std::uint32_t frameMs,
                          double wrongKeyChance) {
  ScratchDir dir("typist");
  writeGameFiles(dir.path, readText(VORTLE_ASSET_DIR "/words.txt"), "0\nAAA");
  if (!history.empty()) writeText(dir.path / "history.csv", history);
  GameHarness h;
  h.frameMs = frameMs;
  h.game.pace.kind = pace;
  TypistGame result;
  if (h.startUp() != 0) return result;
  SimulatedTypist typist(wordsPerMinute);
  typist.wrongKeyChance = wrongKeyChance;
  h.tapHeld(kScancodeLeft);  // the start screen's Left: the game is on
  const Game& game = h.game;
  for (unsigned frame = 0; !game.gameOver && game.playStats.playSeconds < limitSeconds; ++frame) {
    typist.act(game, h.host.now / 1000.0);
    drawRecord().clearCalls();
    // The words and places come from rand, which each new word seeds again
    // from the calendar second: seeded here before each frame, every game of
    // a typist is the same game.
    std::srand(wordSeed + frame);
    h.frame();
  }
  result.playSeconds = game.playStats.playSeconds;
  result.ended = game.gameOver;
  result.spawned = game.gameState.wordCount;
  result.typed = game.playStats.wordsTyped;
  result.landed = game.playStats.wordsLanded;
  result.score = game.gameState.score;
  result.typingWpm = game.playStats.typingWordsPerMinute();
  result.wpm = game.playStats.wordsPerMinute();
  return result;
}
