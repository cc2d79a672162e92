// Text from a file made safe to print to a terminal.
#include "base/TerminalText.h"

#include "base/Utf8.h"

namespace {

// Walks the text one characterLength step at a time, copying ordinary characters whole and
// spelling control characters and stray bytes as backslash escapes.
constexpr char kHex[] = "0123456789ABCDEF";

void appendHexByte(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

}  // namespace

std::string escapedForTerminal(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at);
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (length == 1) {
      if (lead == '\t') {
        out += "\\t";
      } else if (lead < 0x20 || lead >= 0x7f) {
        appendHexByte(out, lead);
      } else {
        out += static_cast<char>(lead);
      }
    } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      const unsigned char code = static_cast<unsigned char>(text[at + 1]);
      out += "\\u00";
      out += kHex[code >> 4];
      out += kHex[code & 0xf];
    } else {
      out.append(text, at, length);
    }
    at += length;
  }
  return out;
}
