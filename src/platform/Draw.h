#pragma once
// The one drawing operation and the texture upload. The game links the OpenGL
// backend (src/platform/gl/); the tests and benchmarks link a recorder, so
// everything above this line is plain C++ that runs without a window.
#include <cstddef>
#include <cstdint>
#include <functional>

// An OpenGL texture name; 0 means none and draws as plain white.
using TextureId = std::uint32_t;

// Pixels are uploaded as four bytes: blue, green, red, alpha.
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kAlphaByte = 3;
constexpr std::uint8_t kOpaqueAlpha = 255;

// The window, in pixels; drawing coordinates have their origin at its top-left.
constexpr std::int32_t kWindowWidth = 800;
constexpr std::int32_t kWindowHeight = 600;

// Rows of tiles stop at the first tile that would start a whole window width
// past the window's right edge: nothing there can show, and a text from a
// broken file can be millions of characters long.
constexpr std::int32_t kLastTileLeft = 2 * kWindowWidth;

// Stretches the whole texture over the rectangle whose top-left corner is
// (x, y), in window pixels. Rows uploaded first land at the bottom edge.
void drawTexturedRect(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height);

// Clears the window to opaque black: the first step of every frame's drawing.
void clearScreen();

// Uploads width x height pixels of 4 bytes (blue, green, red, alpha), rows in
// the order given, with nearest-neighbour filtering; leaves it bound.
TextureId uploadTexture(std::int32_t width, std::int32_t height, const std::uint8_t* bgra);

// A texture name whose picture comes later: fill(name) reads it and hands it
// to fillTexture. It runs once, the first time the name is drawn or at
// fillReservedTextures, whichever comes first.
TextureId reserveTexture(std::function<void(TextureId)> fill);

// Uploads a reserved name's pixels as uploadTexture would a new one's.
void fillTexture(TextureId texture, std::int32_t width, std::int32_t height,
                 const std::uint8_t* bgra);

// Reads every reserved picture still waiting.
void fillReservedTextures();
