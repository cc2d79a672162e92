#include "GameHarness.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<std::string> gameImagePaths() {
  std::vector<std::string> paths = {"endGame",
                                    "playing",
                                    "paused",
                                    "startImg",
                                    "new_high_score",
                                    "end_game_instructions",
                                    "get_ready",
                                    "begin",
                                    "red_block",
                                    "blue_block",
                                    "green_block",
                                    "yellow_block",
                                    "purple_block",
                                    "white_block",
                                    "orange_block",
                                    "dollarsign",
                                    "exclamation",
                                    "hashtag",
                                    "minussign",
                                    "plussign",
                                    "percentsign",
                                    "equal",
                                    "question",
                                    "space",
                                    "period",
                                    "logo",
                                    "vertBorder",
                                    "horzBorder",
                                    "cloud_background",
                                    "textTypeArea",
                                    "options",
                                    "options_open",
                                    "help",
                                    "help_open",
                                    "help_instructions",
                                    "about",
                                    "about_open",
                                    "marker_left",
                                    "marker_right",
                                    "selected",
                                    "score",
                                    "high_score",
                                    "num_words",
                                    "correct",
                                    "hud_bottom"};
  for (int i = 0; i < 12; ++i) paths.push_back((i < 10 ? "hit_0" : "hit_") + std::to_string(i));
  for (int i = 1; i <= 6; ++i) paths.push_back("cursor0" + std::to_string(i));
  for (char d = '0'; d <= '9'; ++d) paths.push_back(std::string("num") + d);
  for (char c = 'a'; c <= 'z'; ++c) paths.push_back(std::string(1, c));
  for (std::string& p : paths) p = "images/" + p + ".tga";
  return paths;
}

void writeGameFiles(const fs::path& dir, const std::string& words, const std::string& highScore) {
  for (const std::string& image : gameImagePaths()) writeTga(dir / image, 4, 4, 10, 20, 30);
  for (const char* effect : {"score_sound", "explode", "lost_points", "option_select"}) {
    writeWav(dir / "sounds" / (std::string(effect) + ".wav"));
  }
  writeText(dir / "sounds" / "background_music.mp3", "not decoded without a device");
  writeText(dir / "words.txt", words);
  writeText(dir / "high.txt", highScore);
}

void initEvents() {
  if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) SDL_Init(SDL_INIT_EVENTS);
}

void pushKeyRelease(std::int32_t keyCode) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.sym = keyCode;
  SDL_PushEvent(&event);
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
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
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
  host.nowMicros += us;
  host.now += host.nowMicros / 1000;
  host.nowMicros %= 1000;
  return game.runFrame();
}

void GameHarness::runFor(std::uint32_t ms) {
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
    pushKeyRelease(c == ' ' ? ' ' : std::tolower(static_cast<unsigned char>(c)));
    frame();
  }
}

TextBlock& GameHarness::addWord(const std::string& text, float x, float y) {
  game.fallingWords.emplace_back(game.textureTable, static_cast<std::int32_t>(x), text);
  TextBlock& word = game.fallingWords.back();
  word.xPos = x;
  word.yPos = y;
  word.AABB.x = static_cast<std::int32_t>(x);
  word.AABB.y = static_cast<std::int32_t>(y);
  return word;
}
