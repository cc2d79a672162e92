// The teacher page's checker, built alone as vortle-check.js: the game's own
// word-list reader and checker and the link's encoding, so that the page
// says of a list exactly what `vortle --check-words` says of the same file,
// and makes only links the game plays.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "data/WordLink.h"
#include "data/WordListCheck.h"

namespace {

// What the last check found, read back by the page one part at a time.
struct Checked {
  std::string report;        // the checker's lines and verdict, as --check-words prints them
  std::string link;          // the list as #words= carries it
  std::string refusal;       // why the game would refuse that link ("none" when it plays)
  bool capitalised = false;  // small letters were made capitals before the check
};

Checked lastChecked;

// A teacher types words as words are written: the keys type capitals, and the
// game counts a small letter as its capital, so the list is taken in
// capitals, headers included (#animals is #ANIMALS).
std::string inCapitals(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    out += capitalOf(characterAt(text, at));
  }
  return out;
}

bool hasAnyHeader(const WordList& list) {
  return std::any_of(list.lines.begin(), list.lines.end(),
                     [](const std::string& line) { return wordHeaderCategory(line) >= 0; });
}

// A plain list, one word a line with no header at all, is one list for every
// category, and plays as such: the six headers it lacks are no problem here.
// A list with some headers still hears of those it lacks.
std::vector<WordListProblem> teacherProblems(const WordList& list) {
  std::vector<WordListProblem> problems = checkWordList(list);
  if (hasAnyHeader(list)) return problems;
  problems.erase(std::remove_if(problems.begin(), problems.end(),
                                [](const WordListProblem& problem) {
                                  return problem.line == 0 &&
                                         problem.message.rfind("the header ", 0) == 0;
                                }),
                 problems.end());
  return problems;
}

}  // namespace

extern "C" {

// Checks length bytes of a list's text at text, in capitals, as --check-words
// checks a file called name in a folder with every tile (the site's pictures
// have them all), but for a plain list without headers; and encodes it for a
// link. Returns the checker's exit status: 0 when the list plays as intended,
// 1 otherwise.
EMSCRIPTEN_KEEPALIVE int vortleCheckList(const char* text, std::size_t length, const char* name) {
  const std::string typed(text, length);
  const std::string list = inCapitals(typed);
  lastChecked.capitalised = list != typed;
  std::istringstream in(list);
  WordList read;
  read.readWordList(in);
  std::ostringstream report;
  const int status = reportWordList(read, teacherProblems(read), name, report);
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

// 1 when the last list had small letters that were made capitals, else 0.
EMSCRIPTEN_KEEPALIVE int vortleCheckedCapitals() {
  return lastChecked.capitalised ? 1 : 0;
}

}  // extern "C"
