// Any bytes after "#words=" in a page's address: decoding must never fail or
// read past its cap; a list that decodes is UTF-8 within the cap's size, and
// encodes back to a link that decodes to the same list; any bytes that are
// UTF-8 and short enough encode to a link that gives them back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Utf8.h"
#include "data/WordLink.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const DecodedWordLink decoded = decodeWordLink(bytes);
  if (decoded.refusal == WordLinkRefusal::none) {
    check(bytes.size() <= kMaxWordLinkLength);
    check(!decoded.text.empty() && isValidUtf8(decoded.text));
    check(decoded.text.size() * 4 <= bytes.size() * 3 + 3);
    const DecodedWordLink again = decodeWordLink(encodeWordLink(decoded.text));
    check(again.refusal == WordLinkRefusal::none && again.text == decoded.text);
  } else {
    check(decoded.text.empty());
  }
  if (bytes.size() > kMaxWordLinkLength) check(decoded.refusal == WordLinkRefusal::tooLong);

  // The same bytes as a list's text, as the teacher's page encodes it.
  const std::string text(bytes);
  const std::string link = encodeWordLink(text);
  const DecodedWordLink back = decodeWordLink(link);
  if (!text.empty() && isValidUtf8(text) && link.size() <= kMaxWordLinkLength) {
    check(back.refusal == WordLinkRefusal::none && back.text == text);
  }
  // Reading and checking what decodes never fails either.
  readWordLink(bytes);
  return 0;
}
