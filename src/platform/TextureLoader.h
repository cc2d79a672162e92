#pragma once
#include <cstdint>
#include <string>

#include "platform/Draw.h"

// Reads a TGA file, uploads it and returns its texture; 0 and one line on
// standard error when the file cannot be used. The out-pointers, each may be
// null, receive the size only on success, so a caller that passes the same
// pair for a series of images ends up with the size of the last one loaded.
TextureId loadTgaTexture(const std::string& path, std::int32_t* outWidth, std::int32_t* outHeight);
