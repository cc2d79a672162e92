#pragma once
// The busiest screen the game can show, set up directly on a started Game:
// a game in progress with the Options panel open, 24 words of 20 characters
// (23 on the pile, the newest falling near the top), 24 explosions and a full
// 32-character input line that matches no word. Shared by the benchmarks that
// time it with drawing recorded and with the real OpenGL backend, and by the
// check that planned OpenGL frames match whole ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/Game.h"

namespace fullload {

constexpr std::size_t kWordLength = 20;
constexpr std::size_t kExplosions = 24;
// Window pixel inside the Options button.
constexpr std::int32_t kOptionsX = 600, kOptionsY = 240;

// Twenty capital letters, different for every n, so no two words match.
inline std::string word(std::size_t n) {
  std::string text(kWordLength, 'A');
  for (std::size_t i = 0; i < kWordLength; ++i) {
    text[i] = static_cast<char>('A' + (n * 7 + i * 3) % 26);
  }
  return text;
}

// Words, explosions and typed text afresh; the game and the panel are left
// as they are. Rebuilt before the explosions finish or the word lands.
inline void rebuild(Game& game) {
  game.fallingWords.clear();
  game.hits.clear();
  auto place = [&game](std::size_t n, float y, bool moving) {
    game.fallingWords.emplace_back(game.textureTable, 20, word(n));
    TextBlock& block = game.fallingWords.back();
    block.yPos = y;
    block.AABB.y = static_cast<std::int32_t>(y);
    block.moving = moving;
    // Every colour in turn, the same on every run.
    block.color = block.palette[n % block.palette.size()];
  };
  // The pile stays below the game-over line (y 90) however tightly it packs.
  for (std::size_t i = 0; i + 1 < kMaxWords; ++i) {
    place(100 + i, 475.0f - 15.0f * static_cast<float>(i), false);
  }
  place(200, 20.0f, true);
  for (std::size_t i = 0; i < kExplosions; ++i) {
    game.hits.emplace_back(static_cast<std::int32_t>(20 * i), static_cast<std::int32_t>(10 * i),
                           game.hitAnimationData);
  }
  game.typedText = std::string(kMaxTypedLength, 'Q');
  game.showGetReady = false;
}

// From the start screen: a new game, the Options panel open, the full scene.
inline void enter(Game& game) {
  game.startNewGame();
  game.input->handleClick(kOptionsX, kOptionsY);
  rebuild(game);
}

// Every kind of picture in one frame: each explosion at another of its
// twelve pictures, every digit in the score bar, every glyph in the line.
inline void showEveryPicture(Game& game) {
  for (std::size_t i = 0; i < game.hits.size(); ++i) {
    Hit& hit = game.hits[i];
    hit.frame = static_cast<std::int32_t>(i % hit.frames.size());
    hit.texture = hit.frames[static_cast<std::size_t>(hit.frame)];
  }
  game.gameState.score = 1234567890;
  game.gameState.highScore = 987654321;
  game.typedText = "0123456789$!#-+%=?. ABCDEFGHIJKL";
}

// Still the full scene: nothing finished, landed, matched or ended.
inline bool intact(const Game& game) {
  return game.fallingWords.size() == kMaxWords && game.hits.size() == kExplosions &&
         !game.gameOver && !game.paused && game.fallingWords.back().moving &&
         game.input->optionsOpen;
}

}  // namespace fullload
