// Walking UTF-8 text character by character, stray bytes one at a time.
#include "base/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Index of the first byte of text at or after from that is not ASCII, or
// text.size(). Eight bytes at a time: a word of a hundred million letters is
// measured every frame it is drawn.
std::size_t firstNonAscii(const std::string& text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t at = from;
  const char* data = text.data();
  while (at + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, data + at, sizeof chunk);
    if ((chunk & kHighBits) != 0) break;
    at += sizeof chunk;
  }
  while (at < text.size() && static_cast<unsigned char>(data[at]) < 0x80) ++at;
  return at;
}

}  // namespace

std::size_t characterLength(const std::string& text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  // The range the second byte must lie in: it rules out overlong forms,
  // surrogates and code points beyond U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  if (length > text.size() - at) return 1;
  const unsigned char second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) return 1;
  for (std::size_t k = 2; k < length; ++k) {
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 1;
  }
  return length;
}

std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t ascii = firstNonAscii(text, at);
    count += ascii - at;
    at = ascii;
    if (at < text.size()) {
      at += characterLength(text, at);
      ++count;
    }
  }
  return count;
}

std::string characterAt(const std::string& text, std::size_t at) {
  return text.substr(at, characterLength(text, at));
}

bool isValidUtf8(const std::string& text) {
  std::size_t at = firstNonAscii(text, 0);
  while (at < text.size()) {
    const std::size_t length = characterLength(text, at);
    if (length == 1 && static_cast<unsigned char>(text[at]) >= 0x80) return false;
    at = firstNonAscii(text, at + length);
  }
  return true;
}

std::string firstCharacters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) at += characterLength(text, at);
  return text.substr(0, at);
}

void dropLastCharacter(std::string& text) {
  if (text.empty()) return;
  // The last character starts at most three bytes back; it is a sequence only
  // when reading forward from there ends exactly at the text's end.
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 &&
         isContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  if (characterLength(text, start) != text.size() - start) start = text.size() - 1;
  text.erase(start);
}
