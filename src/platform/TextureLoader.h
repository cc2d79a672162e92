#pragma once
#include <cstdint>
#include <string>

#include "platform/Draw.h"

// Reads a TGA file, uploads it and returns its texture; 0 and one line on
// standard error when the file cannot be used. The out-pointers, each may be
// null, receive the size only on success, so a caller that passes the same
// pair for a series of images ends up with the size of the last one loaded.
TextureId loadTgaTexture(const std::string& path, std::int32_t* outWidth, std::int32_t* outHeight);

// A picture that folders made before it lack: 0, with no message, when the
// file is not there; otherwise loaded (and reported when broken) as any.
TextureId loadOptionalTgaTexture(const std::string& path);

// Off (the default): each picture is read and uploaded as it is loaded. On:
// a picture whose size is asked for has only its header read then, enough
// for its size and for the faults that make it unusable; one loaded for its
// name alone is not opened at all. Either has its pixels read when it is
// first drawn or at fillReservedTextures, and a fault not yet said is said
// then, the picture drawing as plain white. A browser turns it on to show
// its first frame before it has read the pictures that frame does not draw.
void readPicturesWhenFirstDrawn(bool on);

// Empty (the default): pictures are read from where they are named. "fr",
// "de", "es": a picture images/NAME.tga is read from images/<folder>/NAME.tga
// when that file is there, so a language's pictures with words replace the
// English ones and every other picture, and any the folder lacks, comes from
// images/ as before.
void readPicturesInLanguage(const std::string& folder);
// The file a picture named `path` is read from, in the chosen language.
std::string localisedPicturePath(const std::string& path);
