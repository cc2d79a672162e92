// SDL's key names and the scancodes the game steers by.
#include "platform/Keyboard.h"

#include <SDL.h>

static_assert(kScancodeRight == SDL_SCANCODE_RIGHT);
static_assert(kScancodeLeft == SDL_SCANCODE_LEFT);
static_assert(kScancodeEscape == SDL_SCANCODE_ESCAPE);
static_assert(kScancodeCount == SDL_NUM_SCANCODES);

std::string keyName(std::int32_t keyCode) {
  // SDL hands back a static buffer that the next call overwrites: copy it.
  return std::string(SDL_GetKeyName(static_cast<SDL_Keycode>(keyCode)));
}
