// Draining SDL's events into one frame's key releases, click and panel buttons.
#include "platform/InputSnapshot.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Draw.h"
#include "platform/WindowFit.h"

namespace {

// Inclusive hot spots of the three buttons, inside their 260 x 40 pictures.
struct HotSpot {
  std::int32_t left, top, right, bottom;
  bool contains(std::int32_t x, std::int32_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
};
constexpr HotSpot kOptionsButton{527, 226, 675, 251};
constexpr HotSpot kAboutButton{530, 312, 622, 329};
constexpr HotSpot kHelpButton{530, 269, 613, 288};

constexpr int kSlotCount = 128;

// Shift, Ctrl, Alt, AltGr and the system keys never type, so text that comes
// while one of them is the latest key down came with no key of its own.
bool isModifier(std::int32_t keyCode) {
  return (keyCode >= SDLK_LCTRL && keyCode <= SDLK_RGUI) || keyCode == SDLK_MODE;
}

// How the picture sits in the window a click came from: scaled, or
// letterboxed in fullscreen. Asked at each click rather than kept, so a window
// the window manager has just resized is measured as it is now. An event with
// no window (one a test pushed) is in game pixels already.
bool fitOfWindow(std::uint32_t windowId, std::int32_t pictureHeight, WindowFit& fit) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (window == nullptr) return false;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  fit = WindowFit::forWindow(width, height, pictureHeight);
  return true;
}

}  // namespace

InputSnapshot::InputSnapshot(GameState& state) : gameState(&state) {
  releasedSlots.reserve(kReleasesPerFrame);
  releases.reserve(kReleasesPerFrame);
  pressedScancodes.reserve(kReleasesPerFrame);
  gameState->helpOpen = false;
}

int InputSnapshot::slotForKey(std::int32_t keyCode, bool shiftHeld) {
  // Shift turns only these six keys into another typed character.
  if (shiftHeld) {
    switch (keyCode) {
      case '/':
        return '?';
      case '1':
        return '!';
      case '3':
        return '#';
      case '4':
        return '$';
      case '5':
        return '%';
      case '=':
        return '+';
      default:
        break;
    }
  }
  switch (keyCode) {
    case SDLK_BACKSPACE:
    case SDLK_RETURN:
    case SDLK_SPACE:
    case '$':
    case ',':
    case '-':
    case '.':
    case '/':
    case '=':
      return keyCode;
    default:
      break;
  }
  if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'a' && keyCode <= 'z')) return keyCode;
  return -1;
}

void InputSnapshot::pollInput() {
  // One reading for the whole poll: a Shift change between queued events does
  // not split them.
  const SDL_Keymod mods = SDL_GetModState();
  const bool shiftHeld = (mods & (KMOD_LSHIFT | KMOD_RSHIFT)) != 0;
  pressOrder_.clockMs = clockMs;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_KEYUP) {
      handleKeyUp(event.key.keysym.scancode, event.key.keysym.sym, shiftHeld);
    } else if (event.type == SDL_KEYDOWN) {
      handleKeyDown(event.key.keysym.scancode, event.key.keysym.sym, event.key.repeat != 0);
    } else if (event.type == SDL_TEXTINPUT) {
      handleText(event.text.text);
    } else if (event.type == SDL_WINDOWEVENT && losesTheKeyboard(event.window.event)) {
      handleKeyboardLost();
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      WindowFit fit;
      if (fitOfWindow(event.button.windowID, pictureHeight, fit)) {
        handleWindowClick(fit, event.button.x, event.button.y);
      } else {
        handleClick(event.button.x, event.button.y);
      }
    }
    // Everything else, the window's close request included, is dropped: the
    // game is left with Escape.
  }
}

bool InputSnapshot::losesTheKeyboard(std::uint8_t windowEvent) {
  // Another window took the keys, or the browser hid the page's tab (SDL
  // tells that as the window hidden; a minimised window is hidden too).
  return windowEvent == SDL_WINDOWEVENT_FOCUS_LOST || windowEvent == SDL_WINDOWEVENT_HIDDEN ||
         windowEvent == SDL_WINDOWEVENT_MINIMIZED;
}

void InputSnapshot::handleKeyboardLost() {
  // Keys down now come up where this window cannot see them.
  pressOrder_.forgetHeldKeys(due());
  keyboardLost = true;
}

void InputSnapshot::handleKeyDown(std::int32_t scancode, std::int32_t keyCode, bool repeat) {
  if (!repeat) pressedScancodes.push_back(scancode);
  const bool mayType = slotForKey(keyCode, false) >= 0;
  pressOrder_.keyDown(scancode, repeat, mayType, !isModifier(keyCode), due());
}

void InputSnapshot::handleText(const std::string& text) {
  pressOrder_.text(text, due());
}

void InputSnapshot::handleKeyUp(std::int32_t scancode, std::int32_t keyCode, bool shiftHeld) {
  const int slot = slotForKey(keyCode, shiftHeld);
  const bool counts = slot >= 0 && slot < kSlotCount;
  if (counts) keyCount[slot] += 1;
  pressOrder_.keyUp(scancode, counts ? slot : -1, due());
}

void InputSnapshot::handleClick(std::int32_t x, std::int32_t y) {
  mouseClicked = true;
  mouseX = x;
  mouseY = y;
  if (kOptionsButton.contains(x, y) && !aboutOpen && !helpOpen) {
    optionsClickCount += 1;
    optionsOpen = optionsClickCount % 2 != 0;
    gameState->playSelectSound = true;
  }
  if (kAboutButton.contains(x, y) && !optionsOpen && !helpOpen) {
    aboutClickCount += 1;
    aboutOpen = aboutClickCount % 2 != 0;
    gameState->playSelectSound = true;
  }
  if (kHelpButton.contains(x, y) && !optionsOpen && !aboutOpen) {
    helpClickCount += 1;
    helpOpen = helpClickCount % 2 != 0;
    gameState->helpOpen = helpOpen;
    gameState->playSelectSound = true;
  }
}

void InputSnapshot::handleWindowClick(const WindowFit& fit, std::int32_t x, std::int32_t y) {
  std::int32_t gameX = 0, gameY = 0;
  // A press on a black bar is no click at all: it neither hits a button nor
  // counts as the latest click an open Options panel reads.
  if (fit.toGame(x, y, gameX, gameY) && gameY < kWindowHeight) handleClick(gameX, gameY);
}

bool InputSnapshot::wentDown(std::int32_t scancode) const {
  return std::find(pressedScancodes.begin(), pressedScancodes.end(), scancode) !=
         pressedScancodes.end();
}

void InputSnapshot::clearFrameInput() {
  keyCount.fill(0);
  pressedScancodes.clear();
  releasedSlots.clear();
  releases.clear();
  pressOrder_.endFrame();
  mouseClicked = false;
  keyboardLost = false;
}
