#include <gtest/gtest.h>

#include <string>

#include "platform/WindowFit.h"

namespace {

constexpr bool kBar = false;  // the click lands on a black bar, or off the window
constexpr bool kGame = true;  // the click lands on the game's picture

// A window, the picture's place in it (its left and top are the letterbox
// bars' widths, its width over 800 the factor), a click in window pixels and
// the game pixel it lands on.
struct Case {
  const char* what;
  std::int32_t windowWidth, windowHeight;
  std::int32_t left, top, width, height;
  std::int32_t x, y;
  bool lands;
  std::int32_t gameX, gameY;
};

// The Options button is hit on game pixels 527..675 x 226..251, the Help
// button on 530..613 x 269..288: each edge is given as the first and last
// window pixel on the button and the one just off it.
const Case kCases[] = {
    // Scale 1: the window is the picture; every pixel is itself.
    {"1: corner", 800, 600, 0, 0, 800, 600, 0, 0, kGame, 0, 0},
    {"1: far corner", 800, 600, 0, 0, 800, 600, 799, 599, kGame, 799, 599},
    {"1: Options left", 800, 600, 0, 0, 800, 600, 527, 240, kGame, 527, 240},
    {"1: Options right", 800, 600, 0, 0, 800, 600, 675, 251, kGame, 675, 251},
    {"1: Help top-left", 800, 600, 0, 0, 800, 600, 530, 269, kGame, 530, 269},
    {"1: Help bottom-right", 800, 600, 0, 0, 800, 600, 613, 288, kGame, 613, 288},
    {"1: off the left", 800, 600, 0, 0, 800, 600, -1, 300, kBar, 0, 0},
    {"1: off the bottom", 800, 600, 0, 0, 800, 600, 400, 600, kBar, 0, 0},
    // Scale 2: 1600 x 1200, each game pixel is 2 x 2.
    {"2: far corner", 1600, 1200, 0, 0, 1600, 1200, 1599, 1199, kGame, 799, 599},
    {"2: before Options", 1600, 1200, 0, 0, 1600, 1200, 1053, 452, kGame, 526, 226},
    {"2: Options left", 1600, 1200, 0, 0, 1600, 1200, 1054, 452, kGame, 527, 226},
    {"2: Options right", 1600, 1200, 0, 0, 1600, 1200, 1351, 503, kGame, 675, 251},
    {"2: after Options", 1600, 1200, 0, 0, 1600, 1200, 1352, 503, kGame, 676, 251},
    {"2: above Options", 1600, 1200, 0, 0, 1600, 1200, 1054, 451, kGame, 527, 225},
    {"2: below Options", 1600, 1200, 0, 0, 1600, 1200, 1351, 504, kGame, 675, 252},
    {"2: Help top-left", 1600, 1200, 0, 0, 1600, 1200, 1060, 538, kGame, 530, 269},
    {"2: Help before/above", 1600, 1200, 0, 0, 1600, 1200, 1059, 537, kGame, 529, 268},
    {"2: Help bottom-right", 1600, 1200, 0, 0, 1600, 1200, 1227, 577, kGame, 613, 288},
    {"2: Help after/below", 1600, 1200, 0, 0, 1600, 1200, 1228, 578, kGame, 614, 289},
    // Scale 3: 2400 x 1800.
    {"3: far corner", 2400, 1800, 0, 0, 2400, 1800, 2399, 1799, kGame, 799, 599},
    {"3: before Options", 2400, 1800, 0, 0, 2400, 1800, 1580, 677, kGame, 526, 225},
    {"3: Options top-left", 2400, 1800, 0, 0, 2400, 1800, 1581, 678, kGame, 527, 226},
    {"3: Options bottom-right", 2400, 1800, 0, 0, 2400, 1800, 2027, 755, kGame, 675, 251},
    {"3: after Options", 2400, 1800, 0, 0, 2400, 1800, 2028, 756, kGame, 676, 252},
    {"3: Help top-left", 2400, 1800, 0, 0, 2400, 1800, 1590, 807, kGame, 530, 269},
    {"3: Help before/above", 2400, 1800, 0, 0, 2400, 1800, 1589, 806, kGame, 529, 268},
    {"3: Help bottom-right", 2400, 1800, 0, 0, 2400, 1800, 1841, 866, kGame, 613, 288},
    {"3: Help after/below", 2400, 1800, 0, 0, 2400, 1800, 1842, 867, kGame, 614, 289},
    // Scale 4: 3200 x 2400.
    {"4: far corner", 3200, 2400, 0, 0, 3200, 2400, 3199, 2399, kGame, 799, 599},
    {"4: before Options", 3200, 2400, 0, 0, 3200, 2400, 2107, 903, kGame, 526, 225},
    {"4: Options top-left", 3200, 2400, 0, 0, 3200, 2400, 2108, 904, kGame, 527, 226},
    {"4: Options bottom-right", 3200, 2400, 0, 0, 3200, 2400, 2703, 1007, kGame, 675, 251},
    {"4: after Options", 3200, 2400, 0, 0, 3200, 2400, 2704, 1008, kGame, 676, 252},
    {"4: Help top-left", 3200, 2400, 0, 0, 3200, 2400, 2120, 1076, kGame, 530, 269},
    {"4: Help before/above", 3200, 2400, 0, 0, 3200, 2400, 2119, 1075, kGame, 529, 268},
    {"4: Help bottom-right", 3200, 2400, 0, 0, 3200, 2400, 2455, 1155, kGame, 613, 288},
    {"4: Help after/below", 3200, 2400, 0, 0, 3200, 2400, 2456, 1156, kGame, 614, 289},
    // Fullscreen 1920 x 1080: factor 1.8, bars of 240 left and right.
    {"1080p: left bar", 1920, 1080, 240, 0, 1440, 1080, 100, 500, kBar, 0, 0},
    {"1080p: left bar's edge", 1920, 1080, 240, 0, 1440, 1080, 239, 0, kBar, 0, 0},
    {"1080p: corner", 1920, 1080, 240, 0, 1440, 1080, 240, 0, kGame, 0, 0},
    {"1080p: far corner", 1920, 1080, 240, 0, 1440, 1080, 1679, 1079, kGame, 799, 599},
    {"1080p: right bar", 1920, 1080, 240, 0, 1440, 1080, 1680, 1079, kBar, 0, 0},
    {"1080p: before Options", 1920, 1080, 240, 0, 1440, 1080, 1188, 406, kGame, 526, 225},
    {"1080p: Options top-left", 1920, 1080, 240, 0, 1440, 1080, 1189, 407, kGame, 527, 226},
    {"1080p: Options bottom-right", 1920, 1080, 240, 0, 1440, 1080, 1456, 453, kGame, 675, 251},
    {"1080p: after Options", 1920, 1080, 240, 0, 1440, 1080, 1457, 454, kGame, 676, 252},
    {"1080p: Help top-left", 1920, 1080, 240, 0, 1440, 1080, 1194, 484, kGame, 530, 269},
    {"1080p: Help before/above", 1920, 1080, 240, 0, 1440, 1080, 1193, 483, kGame, 529, 268},
    {"1080p: Help bottom-right", 1920, 1080, 240, 0, 1440, 1080, 1344, 519, kGame, 613, 288},
    {"1080p: Help after/below", 1920, 1080, 240, 0, 1440, 1080, 1345, 520, kGame, 614, 289},
    // Fullscreen 3840 x 2160: factor 3.6, bars of 480.
    {"4K: left bar", 3840, 2160, 480, 0, 2880, 2160, 479, 1000, kBar, 0, 0},
    {"4K: right bar", 3840, 2160, 480, 0, 2880, 2160, 3360, 1000, kBar, 0, 0},
    {"4K: Options top-left", 3840, 2160, 480, 0, 2880, 2160, 2377, 814, kGame, 527, 226},
    {"4K: before Options", 3840, 2160, 480, 0, 2880, 2160, 2376, 813, kGame, 526, 225},
    {"4K: Options bottom-right", 3840, 2160, 480, 0, 2880, 2160, 2913, 906, kGame, 675, 251},
    {"4K: after Options", 3840, 2160, 480, 0, 2880, 2160, 2914, 907, kGame, 676, 252},
    {"4K: Help top-left", 3840, 2160, 480, 0, 2880, 2160, 2388, 968, kGame, 530, 269},
    {"4K: Help bottom-right", 3840, 2160, 480, 0, 2880, 2160, 2689, 1039, kGame, 613, 288},
    {"4K: Help after/below", 3840, 2160, 480, 0, 2880, 2160, 2690, 1040, kGame, 614, 289},
    // 5:4 at 1280 x 1024: factor 1.6, bars of 32 above and below.
    {"5:4: top bar", 1280, 1024, 0, 32, 1280, 960, 640, 31, kBar, 0, 0},
    {"5:4: top edge", 1280, 1024, 0, 32, 1280, 960, 640, 32, kGame, 400, 0},
    {"5:4: bottom edge", 1280, 1024, 0, 32, 1280, 960, 1279, 991, kGame, 799, 599},
    {"5:4: bottom bar", 1280, 1024, 0, 32, 1280, 960, 640, 992, kBar, 0, 0},
    {"5:4: Options top-left", 1280, 1024, 0, 32, 1280, 960, 843, 394, kGame, 527, 226},
    {"5:4: before Options", 1280, 1024, 0, 32, 1280, 960, 842, 393, kGame, 526, 225},
    {"5:4: Help bottom-right", 1280, 1024, 0, 32, 1280, 960, 981, 493, kGame, 613, 288},
    {"5:4: after Help", 1280, 1024, 0, 32, 1280, 960, 982, 494, kGame, 614, 289},
    // 1366 x 768: factor 1.28; the odd pixel left over joins the right bar.
    {"1366: left bar", 1366, 768, 171, 0, 1024, 768, 170, 300, kBar, 0, 0},
    {"1366: corner", 1366, 768, 171, 0, 1024, 768, 171, 0, kGame, 0, 0},
    {"1366: far corner", 1366, 768, 171, 0, 1024, 768, 1194, 767, kGame, 799, 599},
    {"1366: right bar", 1366, 768, 171, 0, 1024, 768, 1195, 300, kBar, 0, 0},
    {"1366: Options top-left", 1366, 768, 171, 0, 1024, 768, 846, 289, kGame, 527, 226},
    {"1366: before Options", 1366, 768, 171, 0, 1024, 768, 845, 288, kGame, 526, 225},
    // A window one pixel too wide: same picture, a one-pixel bar at the right.
    {"801: last column", 801, 600, 0, 0, 800, 600, 799, 10, kGame, 799, 10},
    {"801: bar", 801, 600, 0, 0, 800, 600, 800, 10, kBar, 0, 0},
};

TEST(WindowFit, PlacesThePictureAndMapsEachClickBackIntoTheGame) {
  for (const Case& c : kCases) {
    const WindowFit fit = WindowFit::forWindow(c.windowWidth, c.windowHeight);
    EXPECT_EQ(c.windowWidth, fit.windowWidth) << c.what;
    EXPECT_EQ(c.windowHeight, fit.windowHeight) << c.what;
    EXPECT_EQ(c.left, fit.left) << c.what;
    EXPECT_EQ(c.top, fit.top) << c.what;
    EXPECT_EQ(c.width, fit.width) << c.what;
    EXPECT_EQ(c.height, fit.height) << c.what;
    // OpenGL counts the viewport's rows from the bottom: the bottom bar.
    EXPECT_EQ(c.windowHeight - c.top - c.height, fit.viewportBottom()) << c.what;
    std::int32_t gameX = -7, gameY = -7;
    ASSERT_EQ(c.lands, fit.toGame(c.x, c.y, gameX, gameY)) << c.what;
    if (c.lands) {
      EXPECT_EQ(c.gameX, gameX) << c.what;
      EXPECT_EQ(c.gameY, gameY) << c.what;
    } else {
      // A click on a bar leaves the game's point alone.
      EXPECT_EQ(-7, gameX) << c.what;
      EXPECT_EQ(-7, gameY) << c.what;
    }
  }
}

// The keyboard under the play picture makes it 800 x 780: windows of that
// shape at any factor, fullscreen with bars beside it, and the whole factor
// --scale auto finds for it.
TEST(WindowFit, TheTallerPictureWithTheKeyboardKeepsItsShape) {
  const std::int32_t tall = 780;
  WindowFit fit = WindowFit::forWindow(800, tall, tall);
  EXPECT_EQ(fit.width, 800);
  EXPECT_EQ(fit.height, tall);
  EXPECT_EQ(fit.left, 0);
  EXPECT_EQ(fit.top, 0);
  fit = WindowFit::forWindow(1600, 2 * tall, tall);
  std::int32_t gameX = 0, gameY = 0;
  ASSERT_TRUE(fit.toGame(1599, 2 * tall - 1, gameX, gameY));
  EXPECT_EQ(gameX, 799);
  EXPECT_EQ(gameY, tall - 1);
  // 1920 x 1080 fullscreen: the height sets the factor, bars left and right.
  fit = WindowFit::forWindow(1920, 1080, tall);
  EXPECT_EQ(fit.height, 1080);
  EXPECT_EQ(fit.width, 1080 * 800 / tall);
  EXPECT_EQ(fit.left, (1920 - fit.width) / 2);
  EXPECT_EQ(fit.top, 0);
  ASSERT_TRUE(fit.toGame(fit.left, 1079, gameX, gameY));
  EXPECT_EQ(gameY, tall - 1);
  EXPECT_FALSE(fit.toGame(fit.left - 1, 500, gameX, gameY)) << "the left bar";
  // 2560 x 1600: 2 for both pictures without a frame; with a 60-pixel frame
  // the taller one only fits once.
  EXPECT_EQ(WindowFit::largestWholeScale(2560, 1600, 0, 0, tall), 2);
  EXPECT_EQ(WindowFit::largestWholeScale(2560, 1600, 0, 60, tall), 1);
  EXPECT_EQ(WindowFit::largestWholeScale(2560, 1600, 0, 60), 2);
}

// Every window pixel of a scale-N window lands on game pixel (x / N, y / N),
// so no game pixel is skipped or hit by a different number of window pixels.
TEST(WindowFit, WholeFactorsGiveEveryGamePixelAnEqualSquare) {
  for (std::int32_t n = 1; n <= WindowFit::kMaxScale; ++n) {
    const WindowFit fit = WindowFit::forWindow(800 * n, 600 * n);
    for (std::int32_t x = 0; x < 800 * n; ++x) {
      std::int32_t gameX = -1, gameY = -1;
      ASSERT_TRUE(fit.toGame(x, x % (600 * n), gameX, gameY)) << n << " " << x;
      ASSERT_EQ(x / n, gameX) << n << " " << x;
      ASSERT_EQ((x % (600 * n)) / n, gameY) << n << " " << x;
    }
  }
}

struct ScaleCase {
  std::int32_t usableWidth, usableHeight, frameWidth, frameHeight;
  std::int32_t scale;
};

TEST(WindowFit, AutoScaleIsTheLargestWholeFactorThatFits) {
  const ScaleCase cases[] = {
      {1920, 1080, 0, 0, 1},   // 1600 x 1200 is too tall
      {3840, 2160, 0, 0, 3},   // 3200 x 2400 is too tall
      {1600, 1200, 0, 0, 2},   // exactly
      {1599, 1200, 0, 0, 1},   // one pixel short
      {1600, 1200, 0, 24, 1},  // a title bar makes it too tall
      {3840, 2160, 2, 30, 3},  // a frame leaves room for 3
      {2560, 1440, 0, 0, 2},
      {2560, 1400, 0, 0, 2},
      {7680, 4320, 0, 0, WindowFit::kMaxScale},  // never above the largest --scale
      {640, 480, 0, 0, 1},                       // nothing bigger fits, not even 1
      {0, 0, 0, 0, 1},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(c.scale, WindowFit::largestWholeScale(c.usableWidth, c.usableHeight, c.frameWidth,
                                                    c.frameHeight))
        << c.usableWidth << "x" << c.usableHeight << " frame " << c.frameWidth << "x"
        << c.frameHeight;
  }
}

}  // namespace
