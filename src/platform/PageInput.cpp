// The web page's touch buttons and on-screen keyboard text as SDL's events.
#include "platform/PageInput.h"

#include <SDL.h>

#include <cstring>

#include "base/Utf8.h"

namespace {

struct PageKey {
  const char* name;
  SDL_Scancode scancode;
  SDL_Keycode sym;
};

constexpr PageKey kPageKeys[] = {
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE},
    {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
};

bool pushEvent(SDL_Event& event) {
  return SDL_PushEvent(&event) == 1;
}

std::size_t pushCharacter(const std::string& character) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // A character is at most 4 bytes: it always fits with its ending NUL.
  std::memcpy(event.text.text, character.data(), character.size());
  return pushEvent(event) ? 1 : 0;
}

std::size_t pushKeyPress(const std::string& name) {
  for (const PageKey& key : kPageKeys) {
    if (name != key.name) continue;
    std::size_t pushed = 0;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = key.scancode;
      event.key.keysym.sym = key.sym;
      event.key.keysym.mod = static_cast<Uint16>(SDL_GetModState());
      if (pushEvent(event)) ++pushed;
      // The space bar's own text, as a keyboard gives it: without it, text
      // that follows would be taken for the space bar's, late.
      if (type == SDL_KEYDOWN && key.sym == SDLK_SPACE) pushed += pushCharacter(" ");
    }
    return pushed;
  }
  return 0;
}

// A character that is a control code (a tab, a line feed the page turns into
// Enter itself, a NUL) types nothing in the game.
bool isControl(const std::string& character) {
  const unsigned char first = static_cast<unsigned char>(character[0]);
  return character.size() == 1 && (first < 0x20 || first == 0x7f);
}

std::size_t pushText(const std::string& text) {
  if (!isValidUtf8(text)) return 0;
  std::size_t pushed = 0;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    const std::string character = characterAt(text, at);
    if (isControl(character)) continue;
    // A space types as the space bar does: as text, it has no tile.
    if (character == " ") {
      pushed += pushKeyPress("Space");
      continue;
    }
    pushed += pushCharacter(character);
  }
  return pushed;
}

}  // namespace

std::size_t pushPageInput(const std::string& entries) {
  std::size_t pushed = 0;
  std::size_t start = 0;
  while (start < entries.size()) {
    std::size_t end = entries.find('\n', start);
    if (end == std::string::npos) end = entries.size();
    const std::string entry = entries.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    const std::string rest = entry.substr(1);
    if (entry[0] == 'k') {
      pushed += pushKeyPress(rest);
    } else if (entry[0] == 't') {
      pushed += pushText(rest);
    }
  }
  return pushed;
}
