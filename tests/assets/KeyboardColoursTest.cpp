// The keyboard's finger colours and its lit key, read from the committed
// pictures, stay apart for players with every common colour blindness.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/GameFiles.h"
#include "platform/TgaDecoder.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Machado, Oliveira and Fernandes (2009) at severity 1, on linear RGB.
struct Vision {
  const char* name;
  Matrix matrix;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152, 1.053, -0.205}, {0.115, 0.786, 0.099}, {-0.004, -0.048, 1.052}}}},
    {"deuteranopia", {{{0.367, 0.861, -0.228}, {0.280, 0.673, 0.047}, {-0.012, 0.043, 0.969}}}},
    {"tritanopia", {{{1.256, -0.077, -0.179}, {-0.078, 0.931, 0.148}, {0.005, 0.691, 0.304}}}},
};
// CIELAB distance two cues that must differ keep under every simulation.
constexpr double kLeastDifference = 10.0;

double linear(double srgb) {
  const double c = srgb / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
  return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

Rgb seenAsLab(const Rgb& srgb, const Matrix& vision) {
  Rgb lin{};
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    for (int j = 0; j < 3; ++j) sum += vision[i][j] * linear(srgb[j]);
    lin[i] = std::min(1.0, std::max(0.0, sum));
  }
  const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
  const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
  const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double distance(const Rgb& a, const Rgb& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// The colour a cap shows: its pixels' mean over the middle third, where the
// letter tile's glyph is drawn over it in the game but the frame and the
// finger's number are not.
Rgb capColour(GameFileId id) {
  const std::string path = std::string(VORTLE_ASSET_DIR) + "/" + gameFile(id).path;
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  TgaImage image;
  EXPECT_EQ(decodeTga(bytes.data(), bytes.size(), image), TgaStatus::ok) << path;
  Rgb sum{};
  int count = 0;
  for (std::int32_t y = image.height / 3; y < 2 * image.height / 3; ++y) {
    for (std::int32_t x = image.width / 3; x < 2 * image.width / 3; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
      for (int c = 0; c < 3; ++c) sum[c] += image.bgra[at + 2 - c];
      ++count;
    }
  }
  if (count > 0) {
    for (double& c : sum) c /= count;
  }
  return sum;
}

struct Cue {
  const char* name;
  GameFileId picture;
};
const Cue kCues[] = {
    {"little finger", GameFileId::keyLittle}, {"ring finger", GameFileId::keyRing},
    {"middle finger", GameFileId::keyMiddle}, {"index finger", GameFileId::keyIndex},
    {"thumb", GameFileId::keyThumb},          {"the lit key", GameFileId::keyLit},
};

}  // namespace

TEST(KeyboardColours, FingersAndTheLitKeyStayApartUnderEveryColourBlindness) {
  std::vector<Rgb> colours;
  for (const Cue& cue : kCues) colours.push_back(capColour(cue.picture));
  for (const Vision& vision : kVisions) {
    for (std::size_t a = 0; a < colours.size(); ++a) {
      for (std::size_t b = a + 1; b < colours.size(); ++b) {
        const double apart =
            distance(seenAsLab(colours[a], vision.matrix), seenAsLab(colours[b], vision.matrix));
        EXPECT_GE(apart, kLeastDifference)
            << kCues[a].name << " and " << kCues[b].name << " look alike with " << vision.name;
      }
    }
  }
}
