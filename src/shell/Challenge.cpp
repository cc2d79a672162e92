// A challenge's sequence: FNV-1a of the seed and the game's number, stepped
// by SplitMix64. Both are exact in 64-bit unsigned arithmetic, which every
// compiler the game is built with does alike.
#include "shell/Challenge.h"

#include "base/Utf8.h"

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
// U+0080 .. U+009F, the second set of control characters, are 0xC2 0x80 .. 0xC2 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kLastC1Trail = 0x9F;

std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnvPrime;
  }
  return hash;
}

// In well-formed UTF-8, whose continuation bytes are 0x80 and above.
bool holdsControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < kFirstPrintable || byte == kDelete) return true;
    if (byte == kC1Lead && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) <= kLastC1Trail) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string seedProblem(std::string_view seed) {
  if (seed.empty()) return "a challenge's seed cannot be empty";
  if (seed.size() > kMaxSeedBytes) {
    return "a challenge's seed is at most " + std::to_string(kMaxSeedBytes) + " bytes long";
  }
  if (!isValidUtf8(std::string(seed))) return "a challenge's seed must be UTF-8 text";
  if (holdsControl(seed)) return "a challenge's seed cannot hold a control character";
  return {};
}

void Challenge::startGame() {
  gamesStarted += 1;
  if (!seed) return;
  // The game's number after the seed, with a byte no seed holds between
  // them: "a" of game 12 and "a1" of game 2 start apart.
  std::uint64_t hash = fnv1a(kFnvOffset, *seed);
  hash = fnv1a(hash, std::string_view("\0", 1));
  state = fnv1a(hash, std::to_string(gamesStarted));
}

ChallengeDraw Challenge::nextWord(std::int32_t firstX, std::int32_t xRange, std::size_t poolSize,
                                  std::size_t paletteSize) {
  ChallengeDraw draw;
  draw.x = firstX + static_cast<std::int32_t>(next() % static_cast<std::uint64_t>(xRange));
  draw.pick = static_cast<std::size_t>(next() % poolSize);
  draw.colour = static_cast<std::size_t>(next() % paletteSize);
  return draw;
}

std::uint64_t Challenge::next() {
  state += kGoldenGamma;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
