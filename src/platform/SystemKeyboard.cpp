// The system's layout from what SDL says four keys type.
#include "platform/SystemKeyboard.h"

#include <SDL.h>

#include <string>

namespace {

// A key code is the character the key types unshifted, where it types one.
std::string typedBy(SDL_Scancode scancode) {
  const SDL_Keycode key = SDL_GetKeyFromScancode(scancode);
  if (key <= 0 || (key & SDLK_SCANCODE_MASK) != 0) return std::string();
  const std::uint32_t c = static_cast<std::uint32_t>(key);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

LayoutName systemKeyboardLayout() {
  return layoutOfProbe({typedBy(SDL_SCANCODE_Q), typedBy(SDL_SCANCODE_Y),
                        typedBy(SDL_SCANCODE_SEMICOLON), typedBy(SDL_SCANCODE_BACKSLASH)});
}
