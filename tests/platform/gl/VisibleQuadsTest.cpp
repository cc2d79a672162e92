#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/gl/VisibleQuads.h"

namespace {

// A picture as rows of alpha values, top row first as drawn; colours are
// made up from the position so that every texel is told apart.
struct Picture {
  std::int32_t width = 0, height = 0;
  std::vector<std::uint8_t> bgra;  // upload order: bottom row first

  std::uint8_t alphaAt(std::int32_t column, std::int32_t uploadRow) const {
    return bgra[(static_cast<std::size_t>(uploadRow) * width + column) * 4 + 3];
  }
};

Picture fromAlphaRows(const std::vector<std::string>& rows) {
  // '.' clear, '+' half, '#' opaque
  Picture p;
  p.height = static_cast<std::int32_t>(rows.size());
  p.width = static_cast<std::int32_t>(rows.front().size());
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    for (char c : *row) {
      const std::uint8_t alpha = c == '#' ? 255 : c == '+' ? 128 : 0;
      const auto n = static_cast<std::uint8_t>(p.bgra.size() / 4);
      p.bgra.insert(p.bgra.end(),
                    {static_cast<std::uint8_t>(n * 7), static_cast<std::uint8_t>(n * 13),
                     static_cast<std::uint8_t>(n * 29 + 1), alpha});
    }
  }
  return p;
}

PictureCoverage coverageOf(const Picture& p) {
  return measureCoverage(p.width, p.height, p.bgra.data());
}

TEST(PictureCoverageTest, MeasuresPaintedBoundsAndLargestOpaqueRectangle) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    PixelRect painted, opaque;
  };
  const std::vector<Case> cases = {
      {"solid", {"###", "###"}, {0, 0, 3, 2}, {0, 0, 3, 2}},
      {"all clear", {"...", "..."}, {}, {}},
      {"translucent only", {".+.", "..."}, {1, 0, 2, 1}, {}},
      {"clear border", {".....", ".##+.", ".##..", "....."}, {1, 1, 4, 3}, {1, 1, 3, 3}},
      // Counted from the top as drawn, although the bottom row is uploaded first.
      {"bottom row only", {"....", "....", ".#.."}, {1, 2, 2, 3}, {1, 2, 2, 3}},
      // The widest run is not the largest rectangle.
      {"largest rectangle", {"#####.", "..###.", "..###.", "..###."}, {0, 0, 5, 4}, {2, 0, 5, 4}},
  };
  for (const Case& c : cases) {
    const PictureCoverage coverage = coverageOf(fromAlphaRows(c.rows));
    EXPECT_EQ(coverage.painted.area(), c.painted.area()) << c.name;
    if (!c.painted.empty()) {
      EXPECT_EQ(coverage.painted, c.painted) << c.name;
    }
    EXPECT_EQ(coverage.opaque.area(), c.opaque.area()) << c.name;
    if (!c.opaque.empty()) {
      EXPECT_EQ(coverage.opaque, c.opaque) << c.name;
    }
  }
}

TEST(PictureCoverageTest, ALargePictureGetsALargeRectangleThatIsOpaqueThroughout) {
  // A panel with clear corners and one clear texel inside: measured in cells.
  std::vector<std::string> rows(60, std::string(100, '#'));
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5 - i; ++j) {
      rows[i][j] = rows[i][99 - j] = rows[59 - i][j] = rows[59 - i][99 - j] = '.';
    }
  }
  rows[30][50] = '+';
  const Picture picture = fromAlphaRows(rows);
  const PictureCoverage coverage = coverageOf(picture);
  EXPECT_EQ(coverage.painted, (PixelRect{0, 0, 100, 60}));
  const PixelRect& o = coverage.opaque;
  EXPECT_GE(o.area(), 100 * 60 * 2 / 5);
  for (std::int64_t y = o.top; y < o.bottom; ++y) {
    for (std::int64_t x = o.left; x < o.right; ++x) {
      ASSERT_EQ(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], '#')
          << x << "," << y;
    }
  }
}

TEST(PictureCoverageTest, AnEmptyPictureIsNotMeasured) {
  EXPECT_EQ(measureCoverage(0, 0, nullptr).width, 0);
  const std::uint8_t pixel[4] = {0, 0, 0, 255};
  EXPECT_EQ(measureCoverage(0, 5, pixel).width, 0);
}

// A software stand-in for the rasterizer: nearest texel at each pixel centre,
// blended by alpha, over the whole window. Drawing every quad whole and
// drawing the planned pieces must give the same window.
class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(kWindowWidth) * kWindowHeight * 3, 0) {}

  void fill(const Picture* picture, const QuadPiece& piece) {
    const PixelRect& s = piece.screen;
    for (std::int64_t y = std::max<std::int64_t>(s.top, 0);
         y < std::min<std::int64_t>(s.bottom, kWindowHeight); ++y) {
      for (std::int64_t x = std::max<std::int64_t>(s.left, 0);
           x < std::min<std::int64_t>(s.right, kWindowWidth); ++x) {
        std::uint8_t src[4] = {255, 255, 255, 255};  // texture 0: plain white
        if (picture != nullptr) {
          const double fx =
              (static_cast<double>(x - s.left) + 0.5) / static_cast<double>(s.right - s.left);
          const double fy =
              (static_cast<double>(y - s.top) + 0.5) / static_cast<double>(s.bottom - s.top);
          const float sAt = piece.sLeft + static_cast<float>(fx) * (piece.sRight - piece.sLeft);
          const float tAt = piece.tTop + static_cast<float>(fy) * (piece.tBottom - piece.tTop);
          const auto column = static_cast<std::int32_t>(sAt * static_cast<float>(picture->width));
          const auto row = static_cast<std::int32_t>(tAt * static_cast<float>(picture->height));
          ASSERT_GE(column, 0);
          ASSERT_LT(column, picture->width);
          ASSERT_GE(row, 0);
          ASSERT_LT(row, picture->height);
          const std::uint8_t* texel =
              &picture->bgra[(static_cast<std::size_t>(row) * picture->width + column) * 4];
          std::copy(texel, texel + 4, src);
        }
        std::uint8_t* dst = &pixels_[(static_cast<std::size_t>(y) * kWindowWidth + x) * 3];
        for (int c = 0; c < 3; ++c) {
          dst[c] =
              static_cast<std::uint8_t>((src[c] * src[3] + dst[c] * (255 - src[3]) + 127) / 255);
        }
      }
    }
  }

  bool operator==(const Canvas& o) const { return pixels_ == o.pixels_; }
  std::int64_t filled = 0;

 private:
  std::vector<std::uint8_t> pixels_;
};

struct Draw {
  TextureId texture;
  std::int32_t x, y, w, h;
};

struct Scene {
  std::map<TextureId, Picture> pictures;
  std::vector<Draw> draws;
};

VisibleQuads plannerFor(const Scene& scene) {
  VisibleQuads planner;
  for (const auto& [id, picture] : scene.pictures) planner.setCoverage(id, coverageOf(picture));
  return planner;
}

const Picture* pictureOf(const Scene& scene, TextureId id) {
  const auto found = scene.pictures.find(id);
  return found == scene.pictures.end() ? nullptr : &found->second;
}

Canvas drawWhole(const Scene& scene) {
  Canvas canvas;
  for (const Draw& d : scene.draws) {
    QuadPiece whole;
    whole.screen = {d.x, d.y, static_cast<std::int64_t>(d.x) + d.w,
                    static_cast<std::int64_t>(d.y) + d.h};
    canvas.fill(pictureOf(scene, d.texture), whole);
  }
  return canvas;
}

std::vector<QuadPiece> plan(const Scene& scene) {
  VisibleQuads planner = plannerFor(scene);
  for (const Draw& d : scene.draws) planner.add(d.texture, d.x, d.y, d.w, d.h);
  return planner.take();
}

Canvas drawPlanned(const Scene& scene, const std::vector<QuadPiece>& pieces) {
  Canvas canvas;
  for (const QuadPiece& piece : pieces) canvas.fill(pictureOf(scene, piece.texture), piece);
  return canvas;
}

std::int64_t windowArea(const std::vector<QuadPiece>& pieces) {
  std::int64_t area = 0;
  for (const QuadPiece& p : pieces) {
    const PixelRect clipped{std::max<std::int64_t>(p.screen.left, 0),
                            std::max<std::int64_t>(p.screen.top, 0),
                            std::min<std::int64_t>(p.screen.right, kWindowWidth),
                            std::min<std::int64_t>(p.screen.bottom, kWindowHeight)};
    area += clipped.area();
  }
  return area;
}

Picture randomPicture(std::mt19937& random) {
  std::uniform_int_distribution<int> side(1, 40);
  Picture p;
  p.width = side(random);
  p.height = side(random);
  const int style = std::uniform_int_distribution<int>(0, 3)(random);
  // Solid, a solid core in a clear border, speckled, or all clear.
  std::uniform_int_distribution<int> edge(0, 4);
  const int border = edge(random);
  for (int row = 0; row < p.height; ++row) {
    for (int column = 0; column < p.width; ++column) {
      std::uint8_t alpha = 255;
      const bool inCore =
          row >= border && column >= border && row < p.height - border && column < p.width - border;
      if (style == 1) alpha = inCore ? 255 : (random() % 3 == 0 ? 90 : 0);
      if (style == 2)
        alpha = static_cast<std::uint8_t>(std::array<int, 3>{0, 160, 255}[random() % 3]);
      if (style == 3) alpha = 0;
      p.bgra.insert(p.bgra.end(),
                    {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                     static_cast<std::uint8_t>(random()), alpha});
    }
  }
  return p;
}

Scene randomScene(std::mt19937& random) {
  Scene scene;
  for (TextureId id = 1; id <= 8; ++id) scene.pictures[id] = randomPicture(random);
  // Crowded into the top-left of the window, and past its edges, so that
  // quads overlap often.
  std::uniform_int_distribution<int> pick(0, 9), x(-60, 400), y(-60, 300), factor(1, 6),
      odd(1, 300);
  const int count = std::uniform_int_distribution<int>(1, 30)(random);
  for (int i = 0; i < count; ++i) {
    const int which = pick(random);
    // Texture 9 was never uploaded; texture 0 is plain white.
    const TextureId id = which == 9 ? 0 : static_cast<TextureId>(which == 8 ? 9 : which + 1);
    const Picture* p = pictureOf(scene, id);
    const int w0 = p ? p->width : 30, h0 = p ? p->height : 30;
    std::int32_t w = w0 * factor(random), h = h0 * factor(random);
    if (random() % 5 == 0) {  // a stretch by no whole factor
      w = odd(random);
      h = odd(random);
    }
    scene.draws.push_back({id, x(random), y(random), w, h});
  }
  return scene;
}

TEST(VisibleQuadsTest, PiecesPaintExactlyWhatTheWholeQuadsPaint) {
  std::mt19937 random(20261214);
  std::int64_t before = 0, after = 0;
  for (int i = 0; i < 60; ++i) {
    const Scene scene = randomScene(random);
    const std::vector<QuadPiece> pieces = plan(scene);
    ASSERT_TRUE(drawWhole(scene) == drawPlanned(scene, pieces)) << "scene " << i;
    std::vector<QuadPiece> whole;
    for (const Draw& d : scene.draws) {
      QuadPiece q;
      q.screen = {d.x, d.y, static_cast<std::int64_t>(d.x) + d.w,
                  static_cast<std::int64_t>(d.y) + d.h};
      whole.push_back(q);
    }
    before += windowArea(whole);
    after += windowArea(pieces);
  }
  // The scenes overlap and have clear borders: planning must leave work out
  // (on these scenes about an eighth; the pile of words below pins a figure).
  EXPECT_LT(after, before);
}

TEST(VisibleQuadsTest, APileOfWordsKeepsOnlyWhatShows) {
  // Blocks of 20 tiles stretched from one solid picture, each lettered with
  // tiles that have a clear border, piled so that each block hides the lower
  // part of the one before it, as words land on each other.
  Scene scene;
  scene.pictures[1] = fromAlphaRows(std::vector<std::string>(25, std::string(23, '#')));
  std::vector<std::string> letter(25, std::string(23, '.'));
  for (int row = 2; row < 22; ++row) letter[row] = "...#################...";
  scene.pictures[2] = fromAlphaRows(letter);
  for (int word = 0; word < 3; ++word) {
    const std::int32_t y = 400 - 15 * word;
    scene.draws.push_back({1, 20, y, 460, 25});
    for (int tile = 0; tile < 20; ++tile) scene.draws.push_back({2, 20 + 23 * tile, y, 23, 25});
  }
  const std::vector<QuadPiece> pieces = plan(scene);
  EXPECT_TRUE(drawWhole(scene) == drawPlanned(scene, pieces));
  // The lower words show 15 rows, the top one all 25; letters only where painted.
  EXPECT_EQ(windowArea(pieces), 460 * (15 + 15 + 25) + 20 * 17 * (12 + 12 + 20));
}

TEST(VisibleQuadsTest, HiddenOrClearQuadsAreLeftOut) {
  Scene scene;
  scene.pictures[1] = fromAlphaRows(std::vector<std::string>(40, std::string(40, '#')));
  scene.pictures[2] = fromAlphaRows({"..", ".."});
  scene.pictures[3] = fromAlphaRows(std::vector<std::string>(40, std::string(40, '+')));
  scene.draws = {{1, 60, 60, 40, 40},  // under the larger solid quad below
                 {2, 300, 300, 2, 2},  // all clear
                 {1, 50, 50, 80, 80},
                 {3, 90, 90, 40, 40},    // translucent: hides nothing
                 {1, 900, 10, 40, 40}};  // off the window
  const std::vector<QuadPiece> pieces = plan(scene);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].screen, (PixelRect{50, 50, 130, 130}));
  EXPECT_EQ(pieces[1].texture, 3u);
}

TEST(VisibleQuadsTest, QuadsItCannotJudgeArePassedOnWholeInOrder) {
  VisibleQuads planner;
  planner.add(7, 10, 20, 30, 40);   // never uploaded
  planner.add(7, 50, 60, -30, 40);  // drawn mirrored
  planner.add(7, 0, 0, 0, 40);      // fills nothing
  const std::vector<QuadPiece> pieces = planner.take();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].screen, (PixelRect{10, 20, 40, 60}));
  EXPECT_EQ(pieces[1].screen, (PixelRect{50, 60, 20, 100}));
  EXPECT_EQ(pieces[1].sLeft, 0.0f);
  EXPECT_EQ(pieces[1].tTop, 1.0f);
  EXPECT_TRUE(planner.take().empty());
}

TEST(VisibleQuadsTest, ClearingTheWindowDropsWhatWasQueued) {
  VisibleQuads planner;
  planner.add(0, 0, 0, 10, 10);
  planner.clear();
  planner.add(0, 5, 5, 10, 10);
  const std::vector<QuadPiece> pieces = planner.take();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].screen, (PixelRect{5, 5, 15, 15}));
}

// With the keyboard under the play picture the picture is taller: what is
// drawn below row 600 shows then, and only then.
TEST(VisibleQuadsTest, ThePicturesHeightBoundsWhatShows) {
  const std::uint8_t opaque[4] = {10, 20, 30, 255};
  VisibleQuads planner;
  planner.setCoverage(7, measureCoverage(1, 1, opaque));
  planner.add(7, 20, 650, 32, 30);
  EXPECT_TRUE(planner.take().empty()) << "below an 800 x 600 picture";
  planner.setPictureHeight(780);
  planner.add(7, 20, 650, 32, 30);
  const std::vector<QuadPiece> pieces = planner.take();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].screen, (PixelRect{20, 650, 52, 680}));
  planner.add(7, 20, 770, 32, 30);
  const std::vector<QuadPiece> cut = planner.take();
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].screen, (PixelRect{20, 770, 52, 780})) << "cut at the picture's foot";
}

}  // namespace
