// A word list carried in a link: base64url in and out, then read and checked.
#include "data/WordLink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <utility>

#include "base/Utf8.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kNotInAlphabet = -1;

// Each byte's six bits, or kNotInAlphabet: '+' and '/' of plain base64 too,
// since an address would carry them altered.
constexpr std::array<int, 256> sextets() {
  std::array<int, 256> values{};
  for (int& value : values) value = kNotInAlphabet;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
  return values;
}
constexpr std::array<int, 256> kSextets = sextets();

// The encoded characters without their padding, or nothing when the padding
// is wrong: one or two '=' that bring a length to a multiple of four.
bool withoutPadding(std::string_view& encoded) {
  const std::size_t unpadded = encoded.find_last_not_of('=') + 1;  // 0 when all '='
  const std::size_t padding = encoded.size() - unpadded;
  if (padding == 0) return true;
  if (padding > 2 || encoded.size() % 4 != 0) return false;
  encoded = encoded.substr(0, unpadded);
  return true;
}

}  // namespace

const char* wordLinkRefusalName(WordLinkRefusal refusal) {
  switch (refusal) {
    case WordLinkRefusal::none:
      return "none";
    case WordLinkRefusal::notBase64:
      return "notBase64";
    case WordLinkRefusal::tooLong:
      return "tooLong";
    case WordLinkRefusal::notUtf8:
      return "notUtf8";
    case WordLinkRefusal::empty:
      return "empty";
    case WordLinkRefusal::noPlayableWord:
      return "noPlayableWord";
  }
  return "none";
}

DecodedWordLink decodeWordLink(std::string_view encoded) {
  DecodedWordLink decoded;
  if (encoded.size() > kMaxWordLinkLength) {
    decoded.refusal = WordLinkRefusal::tooLong;
    return decoded;
  }
  if (encoded.empty()) {
    decoded.refusal = WordLinkRefusal::empty;
    return decoded;
  }
  // A lone sextet of a last group holds less than a byte: no encoding ends so.
  if (!withoutPadding(encoded) || encoded.size() % 4 == 1) {
    decoded.refusal = WordLinkRefusal::notBase64;
    return decoded;
  }
  std::string bytes;
  bytes.reserve(encoded.size() / 4 * 3 + 2);  // at most 6 KiB, from the cap above
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : encoded) {
    const int value = kSextets[static_cast<unsigned char>(c)];
    if (value == kNotInAlphabet) {
      decoded.refusal = WordLinkRefusal::notBase64;
      return decoded;
    }
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>((bits >> bitCount) & 0xFF);
    }
  }
  // What is left after the last byte must be zeros, as the encoder writes
  // it: a link cut short or altered by hand mostly leaves something there.
  if ((bits & ((1u << bitCount) - 1)) != 0) {
    decoded.refusal = WordLinkRefusal::notBase64;
    return decoded;
  }
  if (!isValidUtf8(bytes)) {
    decoded.refusal = WordLinkRefusal::notUtf8;
    return decoded;
  }
  decoded.text = std::move(bytes);
  return decoded;
}

std::string encodeWordLink(std::string_view text) {
  std::string encoded;
  encoded.reserve((text.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    bits = (bits << 8) | static_cast<unsigned char>(c);
    bitCount += 8;
    while (bitCount >= 6) {
      bitCount -= 6;
      encoded += kAlphabet[(bits >> bitCount) & 0x3F];
    }
  }
  if (bitCount > 0) encoded += kAlphabet[(bits << (6 - bitCount)) & 0x3F];
  return encoded;
}

LinkedWordList readWordLink(std::string_view encoded,
                            const std::vector<std::string>& missingTiles) {
  LinkedWordList linked;
  DecodedWordLink decoded = decodeWordLink(encoded);
  linked.refusal = decoded.refusal;
  if (decoded.refusal != WordLinkRefusal::none) return linked;
  linked.text = std::move(decoded.text);
  std::istringstream in(linked.text);
  linked.list.readWordList(in);
  linked.problems = checkWordList(linked.list, missingTiles);
  if (std::none_of(linked.list.lines.begin(), linked.list.lines.end(), isPlayableWord)) {
    linked.refusal = WordLinkRefusal::noPlayableWord;
  }
  return linked;
}
