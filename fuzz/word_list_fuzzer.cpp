// Any bytes as "words.txt": reading must never fail, and every pool a
// category name can ask for (the six categories, "default" and a name that is
// none of them) must hold only word lines, in range, in line order, as many as
// it claims, and refuse a pick past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/WordList.h"

namespace {

const char* const kHeaders[] = {"#ANIMALS",        "#PLACES", "#THINGS",
                                "#TRANSPORTATION", "#MUSIC",  "#ANIME"};
const char* const kPoolNames[] = {"default",        "animals", "places", "things",
                                  "transportation", "music",   "anime",  "sports"};

void check(bool condition) {
  if (!condition) std::abort();
}

bool isHeader(const std::string& line) {
  for (const char* header : kHeaders) {
    if (line == header) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  WordList list;
  list.readWordList(in);

  check(list.lineCount >= 0 && static_cast<std::size_t>(list.lineCount) == list.lines.size());
  std::size_t wordLines = 0;
  for (const std::string& line : list.lines) {
    check(line.find('\n') == std::string::npos);
    if (!isHeader(line)) ++wordLines;
  }
  for (const std::int32_t start : {list.animalsStart, list.placesStart, list.thingsStart,
                                   list.transportationStart, list.musicStart, list.animeStart}) {
    check(start >= 0 && (list.lineCount == 0 || start < list.lineCount));
  }

  for (const char* name : kPoolNames) {
    const WordPool pool = list.pool(name);
    check(pool.size() <= wordLines);
    std::int32_t previous = -1;
    for (std::size_t pick = 0; pick < pool.size(); ++pick) {
      const std::int32_t line = pool[pick];
      check(line > previous && line < list.lineCount);
      check(!isHeader(list.lines[static_cast<std::size_t>(line)]));
      previous = line;
    }
    bool refused = false;
    try {
      pool[pool.size()];
    } catch (const std::out_of_range&) {
      refused = true;
    }
    check(refused);
  }
  // Every word line, and only those, can fall when all words are asked for.
  check(list.pool("default").size() == wordLines);
  return 0;
}
