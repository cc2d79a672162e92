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

void writeTga(const fs::path& path, int width, int height, std::uint8_t b, std::uint8_t g,
              std::uint8_t r, std::uint8_t a) {
  std::string bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width & 0xFF);
  bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 0xFF);
  bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 32;
  bytes[17] = 8;
  for (int i = 0; i < width * height; ++i) {
    bytes += static_cast<char>(b);
    bytes += static_cast<char>(g);
    bytes += static_cast<char>(r);
    bytes += static_cast<char>(a);
  }
  writeText(path, bytes);
}

void writeWav(const fs::path& path) {
  const std::uint32_t samples = 64;
  const std::uint32_t dataBytes = samples * 2;
  std::string b;
  auto u32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&b](std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  b += "RIFF";
  u32(36 + dataBytes);
  b += "WAVEfmt ";
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(44100);  // rate
  u32(44100 * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(dataBytes);
  b.append(dataBytes, '\0');
  writeText(path, b);
}

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ScratchDir::ScratchDir(const std::string& tag) {
  static int counter = 0;
  path = fs::temp_directory_path() /
         ("vortle-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(path);
  fs::create_directories(path);
  previous_ = fs::current_path();
  fs::current_path(path);
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  fs::current_path(previous_, error);
  fs::remove_all(path, error);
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
