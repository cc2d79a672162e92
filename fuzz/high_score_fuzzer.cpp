// Any bytes as "high.txt": reading must never fail; the score must be what a
// plain reading of line 1 gives (leading blanks, a sign, decimal digits, 0
// unless that is a number in the signed 32-bit range); the initials must be
// line 2; and saving what was read, then reading it again, must give it back.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "data/HighScoreFile.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Our own reading of a decimal number, written independently of the stream
// extraction the game uses.
std::int32_t plainNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || text[i] < '0' || text[i] > '9') return 0;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return 0;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  std::string initials = "stale";
  const std::int32_t score = readHighScore(in, initials);

  const std::size_t firstEnd = text.find('\n');
  std::string first = text.substr(0, firstEnd);
  if (firstEnd != std::string::npos && !first.empty() && first.back() == '\r') first.pop_back();
  check(score == plainNumber(first));
  check(score == stringToInt(first));
  check(initials.find('\n') == std::string::npos);
  if (firstEnd == std::string::npos || firstEnd + 1 == text.size()) check(initials.empty());

  std::istringstream saved(highScoreContent(score, initials, true));
  std::string initialsAgain;
  check(readHighScore(saved, initialsAgain) == score);
  check(initialsAgain == initials);

  check(stringToInt(intToString(score)) == score);
  return 0;
}
