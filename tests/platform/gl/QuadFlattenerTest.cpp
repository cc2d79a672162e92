#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/gl/QuadFlattener.h"

namespace {

using Texel = std::array<std::uint8_t, 4>;  // blue, green, red, alpha

TEST(BlendArithmeticTest, MatchesAnEightBitColourBuffer) {
  struct Case {
    std::uint8_t a, b, product;
  };
  // The rasterizer divides by 255 with a geometric series and one rounding,
  // which rounds 136.502 down: the flattened words must do the same to come
  // out byte for byte as drawn.
  const Case cases[] = {{0, 200, 0},     {255, 255, 255}, {255, 77, 77}, {128, 128, 64},
                        {152, 229, 136}, {169, 212, 140}, {1, 128, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(multiplyBytes(c.a, c.b), c.product) << int(c.a) << " x " << int(c.b);
  }
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const int product = multiplyBytes(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
      ASSERT_NEAR(product, a * b / 255.0, 0.51) << a << " x " << b;
    }
  }
}

TEST(BlendArithmeticTest, BlendsByTheTexelsAlphaAndKeepsTheDestinationOpaque) {
  struct Case {
    Texel texel, before, after;
  };
  const Case cases[] = {
      {{10, 20, 30, 0}, {100, 150, 200, 255}, {100, 150, 200, 255}},
      {{10, 20, 30, 255}, {100, 150, 200, 255}, {10, 20, 30, 255}},
      // 200*128/255 and 100*127/255, each rounded: 100 + 50.
      {{200, 0, 255, 128}, {100, 255, 0, 255}, {150, 127, 128, 255}},
  };
  for (const Case& c : cases) {
    Texel pixel = c.before;
    blendOver(c.texel.data(), pixel.data());
    EXPECT_EQ(pixel, c.after);
  }
}

// Pictures given top row first; uploaded bottom row first, as the game does.
std::vector<std::uint8_t> upload(const std::vector<std::vector<Texel>>& rowsFromTop) {
  std::vector<std::uint8_t> bgra;
  for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row) {
    for (const Texel& t : *row) bgra.insert(bgra.end(), t.begin(), t.end());
  }
  return bgra;
}

constexpr Texel kRed{0, 0, 200, 255}, kBlue{200, 0, 0, 255}, kWhite{255, 255, 255, 255},
    kClear{9, 9, 9, 0}, kHalfWhite{255, 255, 255, 128};

struct Uploaded {
  std::int32_t width, height;
  std::vector<std::uint8_t> bgra;
};

struct Fixture {
  std::map<TextureId, Uploaded> flat;  // uploaded and not yet released
  std::vector<TextureId> released;
  TextureId nextId = 1000;
  QuadFlattener flattener{
      [this](std::int32_t w, std::int32_t h, const std::uint8_t* bgra) {
        flat[nextId] = {w, h, std::vector<std::uint8_t>(bgra, bgra + std::size_t(w) * h * 4)};
        return nextId++;
      },
      [this](TextureId t) {
        released.push_back(t);
        flat.erase(t);
      }};

  Fixture() {
    // 1: a block of two texels, red and blue; 2: a letter, white on clear
    // with a translucent corner; 3: a translucent block; 4: too large to keep.
    const auto block = upload({{kRed, kBlue}});
    flattener.keepPicture(1, measureCoverage(2, 1, block.data()), block.data());
    const auto letter = upload({{kWhite, kClear}, {kClear, kHalfWhite}});
    flattener.keepPicture(2, measureCoverage(2, 2, letter.data()), letter.data());
    const auto glass = upload({{kHalfWhite}});
    flattener.keepPicture(3, measureCoverage(1, 1, glass.data()), glass.data());
    const std::vector<std::uint8_t> big(65 * 65 * 4, 255);
    flattener.keepPicture(4, measureCoverage(65, 65, big.data()), big.data());
  }

  // The pixel at (x, y) from the top-left of a flattened picture.
  Texel pixel(TextureId t, std::int32_t x, std::int32_t y) const {
    const Uploaded& u = flat.at(t);
    const std::size_t at = (std::size_t(u.height - 1 - y) * u.width + x) * 4;
    return {u.bgra[at], u.bgra[at + 1], u.bgra[at + 2], u.bgra[at + 3]};
  }
};

TEST(QuadFlattenerTest, AWordBecomesOnePictureOfItsBlockAndLetters) {
  Fixture f;
  // A block stretched to 6 x 4, lettered at its left, and at its right with
  // the letter stretched to twice its height; then something that stays as it is.
  std::vector<QueuedQuad> quads = {
      {1, 100, 50, 6, 4}, {2, 100, 50, 2, 2}, {2, 104, 50, 2, 4}, {5, 0, 0, 10, 10}};
  f.flattener.flatten(quads);
  ASSERT_EQ(quads.size(), 2u);
  const TextureId word = quads[0].texture;
  EXPECT_EQ(quads[0].x, 100);
  EXPECT_EQ(quads[0].y, 50);
  EXPECT_EQ(quads[0].width, 6);
  EXPECT_EQ(quads[0].height, 4);
  EXPECT_EQ(quads[1].texture, 5u);
  ASSERT_EQ(f.flat.size(), 1u);
  // Half-white over red and over blue: 255 x 128 / 255 gives 128, 200 x 127 / 255 gives 100.
  constexpr Texel R = kRed, B = kBlue, W = kWhite, overRed{128, 128, 228, 255},
                  overBlue{228, 128, 128, 255};
  const Texel expected[4][6] = {{W, R, R, B, W, B},
                                {R, overRed, R, B, W, B},
                                {R, R, R, B, B, overBlue},
                                {R, R, R, B, B, overBlue}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(f.pixel(word, x, y), expected[y][x]) << x << "," << y;
  }
}

TEST(QuadFlattenerTest, LeavesAloneWhatItCannotFlattenExactly) {
  const std::vector<std::vector<QueuedQuad>> frames = {
      {{1, 0, 0, 6, 2}},                               // nothing on it
      {{3, 0, 0, 4, 4}, {2, 0, 0, 2, 2}},              // the base is not opaque
      {{1, 0, 0, 6, 2}, {2, 5, 0, 2, 2}},              // sticks out on the right
      {{1, 0, 0, 6, 2}, {2, 0, 0, 3, 2}},              // stretched by no whole factor
      {{1, 0, 0, 5, 2}, {2, 0, 0, 2, 2}},              // nor is the block
      {{4, 0, 0, 65, 65}, {2, 0, 0, 2, 2}},            // the block is not kept
      {{1, 0, 0, 6, 2}, {9, 0, 0, 2, 2}},              // never uploaded
      {{1, 0, 0, 2048 * 25 + 2, 2}, {2, 0, 0, 2, 2}},  // too large a picture
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Fixture f;
    std::vector<QueuedQuad> quads = frames[i];
    f.flattener.flatten(quads);
    EXPECT_EQ(quads.size(), frames[i].size()) << "frame " << i;
    EXPECT_TRUE(f.flat.empty()) << "frame " << i;
  }
}

TEST(QuadFlattenerTest, EachGroupEndsAtTheFirstQuadOutsideIt) {
  Fixture f;
  std::vector<QueuedQuad> quads = {{1, 0, 0, 6, 2},  {2, 0, 0, 2, 2},  {2, 2, 0, 2, 2},
                                   {1, 0, 10, 4, 1}, {3, 1, 10, 1, 1}, {2, 9, 9, 2, 2}};
  f.flattener.flatten(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].y, 0);
  EXPECT_EQ(quads[1].y, 10);
  EXPECT_EQ(quads[2].texture, 2u);
  EXPECT_EQ(f.flat.size(), 2u);
}

TEST(QuadFlattenerTest, AWordIsFlattenedOnceWhereverItIsDrawnAndReleasedWhenGone) {
  Fixture f;
  for (int frame = 0; frame < 5; ++frame) {
    const std::int32_t y = 10 * frame;  // falling
    std::vector<QueuedQuad> quads = {{1, 30, y, 6, 2}, {2, 32, y, 2, 2}};
    f.flattener.flatten(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, 1000u);
    EXPECT_EQ(quads[0].y, y);
  }
  EXPECT_TRUE(f.released.empty());
  // Another word, and the first one gone (typed away): its picture goes too.
  std::vector<QueuedQuad> other = {{1, 30, 0, 6, 2}, {2, 34, 0, 2, 2}};
  f.flattener.flatten(other);
  EXPECT_EQ(other[0].texture, 1001u);
  EXPECT_EQ(f.released, std::vector<TextureId>{1000u});
  EXPECT_EQ(f.flat.size(), 1u);
  EXPECT_EQ(f.flattener.bytesHeld(), 6u * 2u * 4u);
}

TEST(QuadFlattenerTest, ReleasesTheLeastRecentlyDrawnWhenOverBudget) {
  Fixture f;
  // The largest words flattened: thirty-three fit in the budget, not thirty-four.
  constexpr std::int32_t kWide = QuadFlattener::kMaxWidth - 1, kHigh = QuadFlattener::kMaxHeight;
  constexpr std::size_t kBytes = std::size_t(kWide) * kHigh * 4;
  constexpr std::int32_t kFit = 33;
  static_assert(kWide % 2 == 0, "the block stretches by a whole factor");
  static_assert(kFit * kBytes <= QuadFlattener::kBudgetBytes, "thirty-three fit");
  static_assert((kFit + 1) * kBytes > QuadFlattener::kBudgetBytes, "thirty-four do not");
  auto word = [](std::int32_t n) {
    const std::int32_t y = 40 * n;
    return std::vector<QueuedQuad>{{1, 0, y, kWide, kHigh}, {2, 2 * n, y, 2, 2}};
  };
  std::vector<QueuedQuad> frame;
  for (std::int32_t n = 0; n <= kFit; ++n) {
    const auto w = word(n);
    frame.insert(frame.end(), w.begin(), w.end());
  }
  f.flattener.flatten(frame);
  // All in use: the last one is drawn as it stands.
  EXPECT_EQ(frame.size(), std::size_t(kFit) + 2u);
  EXPECT_EQ(f.flat.size(), std::size_t(kFit));
  EXPECT_TRUE(f.released.empty());

  // Next frame, all but word 0: word 0, unused, gives way to the last one.
  frame.clear();
  for (std::int32_t n = 1; n <= kFit; ++n) {
    const auto w = word(n);
    frame.insert(frame.end(), w.begin(), w.end());
  }
  f.flattener.flatten(frame);
  EXPECT_EQ(frame.size(), std::size_t(kFit));
  ASSERT_EQ(f.released.size(), 1u);
  EXPECT_EQ(f.released[0], 1000u);
  EXPECT_EQ(f.flattener.bytesHeld(), kFit * kBytes);
}

}  // namespace
