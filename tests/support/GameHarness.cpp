/*
 * Builds the files a game needs, queues SDL input events, and moves the fake clock one frame at a
 * time. Input only takes effect when a frame runs, so tests push events or set held keys first and
 * then call frame, which advances the clock before the game reads it. startUp has to come before
 * any of this, since it empties the event queue.
 */
#include "GameHarness.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "base/GameFiles.h"

namespace fs = std::filesystem;

std::vector<std::string> gameImagePaths() {
  std::vector<std::string> paths;
  for (const GameFile& file : kGameFiles) {
    if (file.kind == FileKind::picture) paths.emplace_back(file.path);
  }
  return paths;
}

void writeGameFiles(const fs::path& dir, const std::string& words, const std::string& highScore) {
  for (const std::string& image : gameImagePaths()) writeTga(dir / image, 4, 4, 10, 20, 30);
  for (const GameFile& file : kGameFiles) {
    switch (file.kind) {
      case FileKind::effect:
        writeWav(dir / file.path);
        break;
      case FileKind::music:
        writeText(dir / file.path, "not decoded without a device");
        break;
      case FileKind::wordList:
        writeText(dir / file.path, words);
        break;
      case FileKind::highScore:
        writeText(dir / file.path, highScore);
        break;
      // Required pictures were written above; optional ones are left out, so the game starts
      // without them.
      case FileKind::picture:
      case FileKind::optionalPicture:
        break;
    }
  }
}

void initEvents() {
  if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) SDL_Init(SDL_INIT_EVENTS);
}

void pushKeyRelease(std::int32_t keyCode) {
  // The zeroed event has no scancode, and no text event goes with it, so the key can only type by
  // its key code.
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.sym = keyCode;
  SDL_PushEvent(&event);
}

LayoutKey keyDown(std::int32_t scancode, std::int32_t keyCode) {
  return {LayoutKey::Kind::down, scancode, keyCode, ""};
}

LayoutKey keyRepeat(std::int32_t scancode, std::int32_t keyCode) {
  return {LayoutKey::Kind::repeat, scancode, keyCode, ""};
}

LayoutKey textOf(const char* text) {
  return {LayoutKey::Kind::text, 0, 0, text};
}

LayoutKey keyUp(std::int32_t scancode, std::int32_t keyCode) {
  return {LayoutKey::Kind::up, scancode, keyCode, ""};
}

void pushLayoutKeys(const std::vector<LayoutKey>& keys) {
  for (const LayoutKey& key : keys) {
    SDL_Event event{};
    if (key.kind == LayoutKey::Kind::text) {
      event.type = SDL_TEXTINPUT;
      // Copies at most what SDL's fixed buffer holds, terminator included.
      SDL_strlcpy(event.text.text, key.text, sizeof event.text.text);
    } else {
      const bool up = key.kind == LayoutKey::Kind::up;
      event.type = up ? SDL_KEYUP : SDL_KEYDOWN;
      event.key.state = up ? SDL_RELEASED : SDL_PRESSED;
      event.key.repeat = key.kind == LayoutKey::Kind::repeat ? 1 : 0;
      event.key.keysym.scancode = static_cast<SDL_Scancode>(key.scancode);
      event.key.keysym.sym = key.keyCode;
    }
    SDL_PushEvent(&event);
  }
}

void pushLeftClick(std::int32_t x, std::int32_t y) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = SDL_PRESSED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

int GameHarness::startUp() {
  initEvents();
  // The queue belongs to the process, so events left by an earlier test would otherwise reach this
  // game.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Hooked up before the game starts, so that the music is recorded too. The callback keeps this
  // pointer, so the harness must stay where it is while sounds can play.
  sounds.system.onPlay = [this](SoundHandle, const std::string& path) { played.push_back(path); };
  sounds.createSounds();
  return game.startUp();
}

bool GameHarness::frame() {
  return frame(frameMs);
}

bool GameHarness::frame(std::uint32_t ms) {
  host.now += ms;
  return game.runFrame();
}

bool GameHarness::frameMicros(std::uint32_t us) {
  // Carries the part below a millisecond to the next frame: three frames of 16667 us move the
  // clock by 16, 17 and 17 ms and leave 1 us.
  host.nowMicros += us;
  host.now += host.nowMicros / 1000;
  host.nowMicros %= 1000;
  return game.runFrame();
}

void GameHarness::runFor(std::uint32_t ms) {
  // The last frame may overshoot: 100 ms at 16 ms a frame takes seven frames, or 112 ms.
  const std::uint32_t end = host.now + ms;
  while (host.now < end) frame();
}

void GameHarness::tapHeld(int scancode) {
  host.keys[scancode] = 1;
  frame();
  host.keys[scancode] = 0;
}

void GameHarness::type(const std::string& text) {
  for (char c : text) {
    // The cast matters because tolower is undefined for negative char values.
    pushKeyRelease(c == ' ' ? ' ' : std::tolower(static_cast<unsigned char>(c)));
    frame();
  }
}

TextBlock& GameHarness::addWord(const std::string& text, float x, float y) {
  game.fallingWords.emplace_back(game.textureTable, static_cast<std::int32_t>(x), text);
  TextBlock& word = game.fallingWords.back();
  // Position and box are set together so that they agree. The returned reference lasts only until
  // fallingWords reallocates or drops the word.
  word.xPos = x;
  word.yPos = y;
  word.AABB.x = static_cast<std::int32_t>(x);
  word.AABB.y = static_cast<std::int32_t>(y);
  return word;
}
