#pragma once
// Drives the real Game one frame at a time with no window: a controlled
// clock, a held-key array, pushed SDL events, drawing and sounds recorded.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "platform/Keyboard.h"
#include "shell/Game.h"
#include "base/Host.h"
#include "shell/SoundCues.h"

class FakeHost : public Host {
 public:
  std::uint32_t ticks() override { return now; }
  const std::uint8_t* keyboardState() override { return keys.data(); }
  void swapWindow() override { swaps += 1; }

  std::uint32_t now = 1000;                         // ms; tests advance it
  std::uint32_t nowMicros = 0;                      // the part of a ms not yet in now
  std::array<std::uint8_t, kScancodeCount> keys{};  // 1 = held
  int swaps = 0;                                    // frames presented
};

// Every picture the game loads, relative to its working directory.
std::vector<std::string> gameImagePaths();

// Fills dir with every picture (4 x 4 each), the four effects, a music file,
// words.txt and high.txt as given.
void writeGameFiles(const std::filesystem::path& dir, const std::string& words,
                    const std::string& highScore);

// Pushes one key release of an SDL key code ('a', '1', '\r' ...) for the next poll.
void pushKeyRelease(std::int32_t keyCode);

// A key event as a keyboard layout makes it: the physical key (scancode), the
// key code SDL gives it, and for a press the text the layout typed with it.
struct LayoutKey {
  enum class Kind { down, repeat, text, up };
  Kind kind;
  std::int32_t scancode = 0;
  std::int32_t keyCode = 0;
  const char* text = "";
};
LayoutKey keyDown(std::int32_t scancode, std::int32_t keyCode);
LayoutKey keyRepeat(std::int32_t scancode, std::int32_t keyCode);
LayoutKey textOf(const char* text);
LayoutKey keyUp(std::int32_t scancode, std::int32_t keyCode);
// Pushes the events in order onto SDL's queue.
void pushLayoutKeys(const std::vector<LayoutKey>& keys);
void pushLeftClick(std::int32_t x, std::int32_t y);
// Makes SDL's event queue usable without video; safe to call repeatedly.
void initEvents();

struct GameHarness {
  FakeHost host;
  SoundCues sounds;
  Game game{host, sounds};
  std::vector<std::string> played;  // paths of the sounds started, in order
  std::uint32_t frameMs = 16;       // clock step of frame()

  // Records sounds and runs the game's start-up in the current directory.
  int startUp();
  // Advances the clock by frameMs (or ms) and runs one frame. Returns runFrame's result.
  bool frame();
  bool frame(std::uint32_t ms);
  // Advances the clock by us microseconds and runs one frame. The tick still
  // reads whole ms, as SDL's does, so fast frames share a millisecond.
  bool frameMicros(std::uint32_t us);
  // Runs frames for at least ms of clock time.
  void runFor(std::uint32_t ms);
  // Holds a key through exactly one frame.
  void tapHeld(int scancode);
  // Releases each character's key ('A'..'Z' typed as letters) in its own frame.
  void type(const std::string& text);
  // A falling word placed by hand, as the spawner would make it.
  TextBlock& addWord(const std::string& text, float x, float y);
};
