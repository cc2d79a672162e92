#pragma once
// Key names and the held keys the game steers by, without SDL in the header.
#include <cstdint>
#include <string>

// Positions in the held-key array (SDL scancodes).
constexpr int kScancodeRight = 79;
constexpr int kScancodeLeft = 80;
constexpr int kScancodeEscape = 41;
constexpr int kScancodeTab = 43;
constexpr int kScancodeF2 = 59;
constexpr int kScancodeCount = 512;

// SDL's name for a key code: "A" for 'a', "Return", "Space", "Backspace", a
// digit or symbol for itself.
std::string keyName(std::int32_t keyCode);
