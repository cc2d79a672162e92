// The teacher page's checker, built alone as vortle-check.js: the game's own
// word-list reader and checker and the link's encoding, so that the page
// says of a list exactly what `vortle --check-words` says of the same file,
// and makes only links the game plays.
#include <emscripten.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "data/WordLink.h"
#include "data/WordListCheck.h"

namespace {

// What the last check found, read back by the page one part at a time.
struct Checked {
  std::string report;   // the checker's lines and verdict, as --check-words prints them
  std::string link;     // the list as #words= carries it
  std::string refusal;  // why the game would refuse that link ("none" when it plays)
};

Checked lastChecked;

}  // namespace

extern "C" {

// Checks length bytes of a list's text at text, as --check-words checks a
// file called name in a folder with every tile (the site's pictures have them
// all), and encodes it for a link. Returns the checker's exit status: 0 when
// the list plays as intended, 1 otherwise.
EMSCRIPTEN_KEEPALIVE int vortleCheckList(const char* text, std::size_t length, const char* name) {
  const std::string list(text, length);
  std::ostringstream report;
  const int status = checkWordText(list, name, report);
  lastChecked.report = report.str();
  lastChecked.link = encodeWordLink(list);
  lastChecked.refusal = wordLinkRefusalName(readWordLink(lastChecked.link).refusal);
  return status;
}

// The parts of the last check, valid until the next one.
EMSCRIPTEN_KEEPALIVE const char* vortleCheckedReport() {
  return lastChecked.report.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vortleCheckedLink() {
  return lastChecked.link.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vortleCheckedRefusal() {
  return lastChecked.refusal.c_str();
}

}  // extern "C"
