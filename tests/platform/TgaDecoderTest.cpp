/*
 * Checks the decoder that turns TGA bytes into rows of blue, green, red and alpha, bottom row
 * first. Most tests describe a header, let tgaBytes lay it out with pixel data behind it, and pass
 * the result through decode, which guards against reading past the end. Others run over a folder
 * of sample files with reference pictures. The last test holds readTgaHeader to the same verdict
 * and size as the whole decode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/TgaDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The defaults describe a 1 x 1 true-colour picture of 24 bits. Tests fill the fields by position,
// as in {2, w, h, depth, 0}, so their order matters; it is not the order of the bytes in the file,
// which tgaBytes sets.
struct Header {
  std::uint8_t type = 2;
  std::uint16_t width = 1;
  std::uint16_t height = 1;
  std::uint8_t depth = 24;
  std::uint8_t descriptor = 0;
  std::uint8_t idLength = 0;
  std::uint8_t colourMapType = 0;
  std::uint16_t colourMapLength = 0;
  std::uint8_t colourMapBits = 0;
};

// Lays out the 18 header bytes. Two-byte numbers go low byte first: a width of 300, 0x012C,
// becomes 0x2C, 0x01. The zeros are the colour map's first index and the picture's x and y origin.
Bytes tgaBytes(const Header& h, const Bytes& afterHeader = {}) {
  Bytes b = {h.idLength,
             h.colourMapType,
             h.type,
             0,
             0,
             static_cast<std::uint8_t>(h.colourMapLength & 0xFF),
             static_cast<std::uint8_t>(h.colourMapLength >> 8),
             h.colourMapBits,
             0,
             0,
             0,
             0,
             static_cast<std::uint8_t>(h.width & 0xFF),
             static_cast<std::uint8_t>(h.width >> 8),
             static_cast<std::uint8_t>(h.height & 0xFF),
             static_cast<std::uint8_t>(h.height >> 8),
             h.depth,
             h.descriptor};
  // Room made first: GCC 12 otherwise warns, wrongly, that the copy overruns the header.
  b.reserve(b.size() + afterHeader.size());
  b.insert(b.end(), afterHeader.begin(), afterHeader.end());
  return b;
}

// Decodes from an exactly sized copy so that a read past the end is a real
// out-of-bounds read under the sanitizers, not a peek into spare capacity.
TgaStatus decode(const Bytes& file, TgaImage& out) {
  // For an empty file this is an array of no elements, whose pointer is still not null.
  const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[file.size()]);
  std::copy(file.begin(), file.end(), exact.get());
  return decodeTga(exact.get(), file.size(), out);
}

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(TgaDecoder, ExpandsEachPixelFormatToBgra) {
  // In the 5-5-5 cases each colour runs from 0 to 31 and is widened to 0 to 255: 31 gives 255, and
  // 16 gives 132, which is 16 * 255 / 31 rounded. The top bit counts as alpha only when the
  // descriptor's low bits announce an alpha bit, so the same two pixels get alpha 0 and 255 with
  // descriptor 1, but 255 twice with descriptor 0.
  struct Case {
    const char* what;
    std::uint8_t type, depth, descriptor;
    Bytes pixels;  // two pixels in file order
    Bytes bgra;
  } cases[] = {
      {"24-bit gets opaque alpha",
       2,
       24,
       0,
       {10, 20, 30, 40, 50, 60},
       {10, 20, 30, 255, 40, 50, 60, 255}},
      {"32-bit keeps alpha", 2, 32, 8, {1, 2, 3, 0, 4, 5, 6, 128}, {1, 2, 3, 0, 4, 5, 6, 128}},
      {"32-bit alpha kept whatever the descriptor says",
       2,
       32,
       0,
       {1, 2, 3, 0, 4, 5, 6, 7},
       {1, 2, 3, 0, 4, 5, 6, 7}},
      {"depths other than 32 read three bytes",
       2,
       8,
       0,
       {10, 20, 30, 40, 50, 60},
       {10, 20, 30, 255, 40, 50, 60, 255}},
      {"grey 24-bit reads three bytes",
       3,
       24,
       0,
       {10, 20, 30, 40, 50, 60},
       {10, 20, 30, 255, 40, 50, 60, 255}},
      {"grey 8-bit", 3, 8, 0, {7, 200}, {7, 7, 7, 255, 200, 200, 200, 255}},
      {"grey + alpha 16-bit", 3, 16, 8, {7, 0, 200, 99}, {7, 7, 7, 0, 200, 200, 200, 99}},
      // 0x7C10: red 31, green 0, blue 16, top bit clear; 0x83E0: green 31, top bit set.
      {"5-5-5 with an alpha bit",
       2,
       16,
       1,
       {0x10, 0x7C, 0xE0, 0x83},
       {132, 0, 255, 0, 0, 255, 0, 255}},
      {"5-5-5 without alpha bits is opaque",
       2,
       16,
       0,
       {0x10, 0x7C, 0xE0, 0x83},
       {132, 0, 255, 255, 0, 255, 0, 255}},
      {"15-bit", 2, 15, 0, {0xFF, 0x7F, 0x00, 0x00}, {255, 255, 255, 255, 0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    TgaImage image;
    // The picture is one row of two pixels and no descriptor here sets an origin bit, so file
    // order is also buffer order.
    ASSERT_EQ(decode(tgaBytes({c.type, 2, 1, c.depth, c.descriptor}, c.pixels), image),
              TgaStatus::ok)
        << c.what;
    EXPECT_EQ(image.width, 2) << c.what;
    EXPECT_EQ(image.height, 1) << c.what;
    EXPECT_EQ(image.bgra, c.bgra) << c.what;
  }
}

TEST(TgaDecoder, AcceptsOnlyUncompressedTrueColourAndGrey) {
  for (int type = 0; type <= 255; ++type) {
    Header h;
    h.type = static_cast<std::uint8_t>(type);
    TgaImage image;
    // Three bytes are exactly the one 24-bit pixel the default header promises, so an accepted
    // type has nothing missing.
    const TgaStatus status = decode(tgaBytes(h, {1, 2, 3}), image);
    if (type == 2 || type == 3) {
      EXPECT_EQ(status, TgaStatus::ok) << type;
    } else {
      EXPECT_EQ(status, TgaStatus::unsupportedType) << type;
      // The refused type is still handed back, since the loader's message names it, as in
      // "Unsupported TGA type: 10".
      EXPECT_EQ(image.imageType, type);
      EXPECT_TRUE(image.bgra.empty()) << type;
    }
  }
}

// A cut-off file keeps the size its header states; missing pixel bytes read
// as 255. A header cut short reads its missing bytes as 0.
TEST(TgaDecoder, TruncatedFileAtEveryLengthFillsMissingPixelBytesWith255) {
  for (std::uint8_t depth : {24, 32}) {
    const std::size_t perPixel = depth / 8;
    Bytes pixels;
    // The values run from 1 to at most 16, so a byte from the file can be mistaken for neither a
    // missing header byte, 0, nor a missing pixel byte, 255.
    for (std::size_t i = 0; i < 2 * 2 * perPixel; ++i)
      pixels.push_back(static_cast<std::uint8_t>(i + 1));
    const Bytes full = tgaBytes({2, 2, 2, depth, 0}, pixels);
    for (std::size_t length = 0; length <= full.size(); ++length) {
      SCOPED_TRACE("depth " + std::to_string(depth) + ", length " + std::to_string(length));
      TgaImage image;
      const TgaStatus status = decode(Bytes(full.begin(), full.begin() + length), image);
      // The type is the byte at offset 2; in a file of two bytes or fewer it reads as 0, which is
      // refused.
      if (length <= 2) {
        EXPECT_EQ(status, TgaStatus::unsupportedType);
        EXPECT_EQ(image.imageType, 0);
        continue;
      }
      ASSERT_EQ(status, TgaStatus::ok);
      // The low bytes of width and height are at offsets 12 and 14. Their high bytes are 0 here,
      // so losing those changes nothing. At 13 or 14 bytes the picture is 2 wide and 0 high, and
      // has no pixels.
      EXPECT_EQ(image.width, length > 12 ? 2 : 0);
      EXPECT_EQ(image.height, length > 14 ? 2 : 0);
      ASSERT_EQ(image.bgra.size(), std::size_t(image.width) * image.height * 4);
      // Until the depth byte arrives, pixels are read as three bytes each.
      const std::size_t stride = length > 16 ? perPixel : 3;
      for (std::size_t i = 0; i < image.bgra.size(); ++i) {
        const std::size_t pixel = i / 4, channel = i % 4;
        const std::size_t at = 18 + pixel * stride + channel;
        // With depth 24 and a length of 20, the first pixel takes blue and green from offsets 18
        // and 19; red, at offset 20, is missing and reads as 255. Alpha is 255 too, because a
        // three-byte pixel has no fourth channel.
        const bool fromFile = channel < stride && at < length;
        const std::uint8_t expected = fromFile ? full[at] : 255;
        EXPECT_EQ(image.bgra[i], expected) << "byte " << i;
      }
    }
  }
}

TEST(TgaDecoder, ZeroWidthOrHeightReadsNoPixels) {
  const std::pair<std::uint16_t, std::uint16_t> sizes[] = {{0, 5}, {5, 0}, {0, 0}};
  // Short and long pixel data: the whole-row path and the byte-by-byte path.
  const std::vector<std::uint8_t> pixelData[] = {{1, 2, 3, 4}, std::vector<std::uint8_t>(64, 7)};
  for (const auto& [w, h] : sizes) {
    for (const std::uint8_t depth : {24, 32}) {
      for (const auto& pixels : pixelData) {
        TgaImage image;
        ASSERT_EQ(decode(tgaBytes({2, w, h, depth, 0}, pixels), image), TgaStatus::ok);
        // The stated sides are kept although there are no pixels: 0 x 5 still reports a height of
        // 5.
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        EXPECT_TRUE(image.bgra.empty()) << w << "x" << h << " at " << int(depth);
      }
    }
  }
}

// Each side is judged by itself, not the area: 65535 x 0 would need no memory and is refused all
// the same, while 16384 is the last side accepted.
TEST(TgaDecoder, RejectsSidesOverTheLimitBeforeAllocating) {
  struct Case {
    std::uint16_t w, h;
    bool tooLarge;
  } cases[] = {{65535, 65535, true}, {16385, 1, true},  {1, 16385, true},
               {65535, 0, true},     {16384, 1, false}, {1, 16384, false}};
  for (const Case& c : cases) {
    TgaImage image;
    const TgaStatus status = decode(tgaBytes({3, c.w, c.h, 8, 0}), image);
    if (c.tooLarge) {
      EXPECT_EQ(status, TgaStatus::tooLarge) << c.w << "x" << c.h;
      // Capacity, unlike size, also shows that no buffer was made and then emptied. For 65535 x
      // 65535 it would have taken nearly 16 GiB.
      EXPECT_EQ(image.bgra.capacity(), 0u) << c.w << "x" << c.h;
    } else {
      ASSERT_EQ(status, TgaStatus::ok) << c.w << "x" << c.h;
      EXPECT_EQ(image.bgra.size(), 16384u * 4);
      EXPECT_EQ(image.bgra.front(), 255) << "missing grey bytes read as 255";
    }
  }
}

TEST(TgaDecoder, SkipsImageIdAndColourMapBeforeThePixels) {
  struct Case {
    std::uint8_t idLength, colourMapType;
    std::uint16_t colourMapLength;
    std::uint8_t colourMapBits;
    // The id length plus, for colour-map type 1, the number of entries times their bits rounded up
    // to whole bytes: 3 entries of 15 bits take 3 * 2 = 6 bytes, and an id of 2 with one 32-bit
    // entry takes 2 + 4 = 6.
    std::size_t skipped;
  } cases[] =
      {
          {0, 0, 0, 0, 0},  {3, 0, 0, 0, 3},  {255, 0, 0, 0, 255}, {0, 1, 2, 24, 6},
          {0, 1, 3, 15, 6}, {2, 1, 1, 32, 6}, {0, 1, 0, 24, 0},    {0, 0, 5, 24, 0},
          {0, 2, 5, 24, 0},  // only colour-map type 1 carries a map
      };
  for (const Case& c : cases) {
    Header h{2, 1, 1, 24, 0, c.idLength, c.colourMapType, c.colourMapLength, c.colourMapBits};
    // The filler differs from the pixel's bytes, so skipping one byte too few would show 0xEE as
    // blue.
    Bytes after(c.skipped, 0xEE);
    after.insert(after.end(), {10, 20, 30});
    TgaImage image;
    ASSERT_EQ(decode(tgaBytes(h, after), image), TgaStatus::ok);
    EXPECT_EQ(image.bgra, (Bytes{10, 20, 30, 255}))
        << "id " << int(c.idLength) << ", map type " << int(c.colourMapType) << " of "
        << c.colourMapLength << " x " << int(c.colourMapBits) << " bits";
  }
}

// Pixels p0..p5 of a 3 x 2 picture in file order; the buffer must always hold
// the bottom row first, each row left to right.
TEST(TgaDecoder, TurnsEveryOriginUpright) {
  struct Case {
    std::uint8_t descriptor;
    // For 0x20, the first buffer pixel is file pixel 3, the start of the second stored row. Bit
    // 0x20 puts the first stored row at the top, and 0x10 starts each row at the right.
    std::vector<int> order;  // which file pixel lands in each buffer pixel
  } cases[] = {
      {0x00, {0, 1, 2, 3, 4, 5}},  // bottom-left: as stored
      {0x20, {3, 4, 5, 0, 1, 2}},  // top-left: rows flipped
      {0x10, {2, 1, 0, 5, 4, 3}},  // bottom-right: each row mirrored
      {0x30, {5, 4, 3, 2, 1, 0}},  // top-right: both
      {0x28, {3, 4, 5, 0, 1, 2}},  // alpha bits do not disturb the origin
  };
  // Each pixel repeats its number in its three colours and has 100 more as alpha, so a pixel that
  // lands in the wrong place, or is parted from its alpha, can be seen.
  Bytes pixels;
  for (std::uint8_t p = 0; p < 6; ++p)
    pixels.insert(pixels.end(), {p, p, p, std::uint8_t(100 + p)});
  for (const Case& c : cases) {
    TgaImage image;
    ASSERT_EQ(decode(tgaBytes({2, 3, 2, 32, c.descriptor}, pixels), image), TgaStatus::ok);
    Bytes expected;
    for (int p : c.order)
      expected.insert(expected.end(), pixels.begin() + 4 * p, pixels.begin() + 4 * p + 4);
    EXPECT_EQ(image.bgra, expected) << "descriptor " << int(c.descriptor);
  }
}

// Files written by another program. Reference pictures are R, G, B, A with the
// top row first; the decoder gives B, G, R, A with the bottom row first.
TEST(TgaDecoder, DecodesEveryUncompressedCorpusFileAndRejectsTheRest) {
  const std::filesystem::path dir = std::filesystem::path(VORTLE_TEST_DATA_DIR) / "tga-corpus";
  // Both must become true, or a folder without files of one kind would pass with that kind
  // unchecked.
  bool sawDecoded = false, sawRejected = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".tga") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const Bytes file = readFile(entry.path());
    // The type is read straight from file[2] below, so the header must be there.
    ASSERT_GE(file.size(), 18u);
    TgaImage image;
    const TgaStatus status = decode(file, image);
    if (file[2] != 2 && file[2] != 3) {
      EXPECT_EQ(status, TgaStatus::unsupportedType);
      EXPECT_EQ(image.imageType, file[2]);
      sawRejected = true;
      continue;
    }
    ASSERT_EQ(status, TgaStatus::ok);
    // "200x32_la_tl_raw.tga" is pictured by "200x32_la.rgba".
    const std::string picture = name.substr(0, name.find('_', name.find('_') + 1));
    // The name is cut at its second underscore, so several files can share one reference picture.
    const Bytes reference = readFile(dir / (picture + ".rgba"));
    // Both buffers must have the full size before the loops index them.
    ASSERT_EQ(reference.size(), std::size_t(image.width) * image.height * 4);
    ASSERT_EQ(image.bgra.size(), reference.size());
    std::size_t mismatches = 0;
    for (int row = 0; row < image.height; ++row) {
      for (int col = 0; col < image.width; ++col) {
        const std::uint8_t* got = &image.bgra[(std::size_t(row) * image.width + col) * 4];
        // Rows are counted from the bottom in the decoded picture and from the top in the
        // reference: with a height of 32, row 0 is compared with reference row 31.
        const std::uint8_t* want =
            &reference[(std::size_t(image.height - 1 - row) * image.width + col) * 4];
        const bool same =
            got[0] == want[2] && got[1] == want[1] && got[2] == want[0] && got[3] == want[3];
        // Only the first wrong pixel is described, to keep the output short. The count grows only
        // when a pixel differs, because && stops early for an equal one.
        if (!same && mismatches++ == 0) {
          ADD_FAILURE() << "first wrong pixel at column " << col << ", row " << row
                        << " from the bottom";
        }
      }
    }
    EXPECT_EQ(mismatches, 0u);
    sawDecoded = true;
  }
  EXPECT_TRUE(sawDecoded && sawRejected) << "corpus not found in " << dir;
}

// A picture read later is judged by its header alone when it is loaded: the
// header must give the very verdict and size the whole decode gives, for the
// game's own kinds of file, cut-off headers and every kind it refuses.
TEST(TgaDecoder, HeaderAloneGivesTheWholeDecodesVerdictAndSize) {
  // Every file is gathered here with a name for the trace, so that one loop can put them all
  // through the same comparison.
  std::vector<std::pair<std::string, Bytes>> files;
  const std::filesystem::path dir = std::filesystem::path(VORTLE_TEST_DATA_DIR) / "tga-corpus";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".tga") {
      files.emplace_back(entry.path().filename().string(), readFile(entry.path()));
    }
  }
  ASSERT_FALSE(files.empty()) << "corpus not found in " << dir;
  for (const int type : {0, 1, 2, 3, 9, 10, 11, 255}) {
    Header h;
    h.type = static_cast<std::uint8_t>(type);
    h.width = 3;
    h.height = 2;
    // Three bytes are fewer than a 3 x 2 picture needs, which must not alter the verdict: missing
    // pixels are filled in, not refused.
    files.emplace_back("type " + std::to_string(type), tgaBytes(h, {1, 2, 3}));
  }
  for (const std::uint16_t side :
       {std::uint16_t{0}, std::uint16_t{16384}, std::uint16_t{16385}, std::uint16_t{65535}}) {
    // One side is varied while the other stays 1, so the edge between 16384 and 16385 is tried on
    // each side and the largest picture decoded stays one pixel thick.
    Header wide, tall;
    wide.width = side;
    tall.height = side;
    wide.depth = tall.depth = 8;
    wide.type = tall.type = 3;
    files.emplace_back("width " + std::to_string(side), tgaBytes(wide));
    files.emplace_back("height " + std::to_string(side), tgaBytes(tall));
  }
  Header grey;
  grey.type = 3;
  // A width above 255 needs both its bytes: cut after 13 bytes the header says 44, the low byte
  // alone, and from 14 bytes on it says 300. Both readers must agree on either.
  grey.width = 300;
  grey.height = 2;
  const Bytes whole = tgaBytes(grey, Bytes(600, 7));
  for (std::size_t length = 0; length <= kTgaHeaderBytes; ++length) {
    files.emplace_back("header cut at " + std::to_string(length),
                       Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
  }

  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    TgaImage decoded;
    const TgaStatus full = decode(file, decoded);
    TgaImage header;
    // A marker: it must still be there afterwards, which shows that reading a header leaves the
    // pixel buffer alone.
    header.bgra = {9};
    // The header reader gets no more than the header's bytes, and a shorter file gives its true
    // length.
    const std::size_t seen = std::min(file.size(), kTgaHeaderBytes);
    // For the empty file data() may be null, so readTgaHeader must not read through the pointer
    // when the length is 0.
    const TgaStatus fromHeader = readTgaHeader(file.data(), seen, header);
    EXPECT_EQ(fromHeader, full);
    EXPECT_EQ(header.imageType, decoded.imageType);
    EXPECT_EQ(header.bgra, Bytes{9}) << "no pixels are read";
    // Sizes are compared only for accepted files; for a refused one just the verdict and the type
    // have to agree.
    if (full == TgaStatus::ok) {
      EXPECT_EQ(header.width, decoded.width);
      EXPECT_EQ(header.height, decoded.height);
    }
  }
}
