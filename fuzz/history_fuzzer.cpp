// Any bytes as "history.csv": reading must never fail; no more lines can be
// skipped or read as games than the bytes hold; every game read, written
// again with historyLine and read back, must give the same values; and
// keepLastGames must keep the last games, which read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/HistoryFile.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Physical lines: every "\n" ends one, and bytes after the last one are one more.
std::int64_t lineCount(std::string_view bytes) {
  const auto feeds = std::count(bytes.begin(), bytes.end(), '\n');
  return feeds + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HistoryReading reading = readHistory(bytes);
  check(reading.skipped >= 0);
  check(reading.skipped + static_cast<std::int64_t>(reading.games.size()) <= lineCount(bytes));

  const std::string header = std::string(kHistoryHeader) + "\n";
  std::string rewritten = header;
  for (const GameSummary& game : reading.games) {
    const std::string line = historyLine(game);
    check(!line.empty() && line.back() == '\n');
    check(std::count(line.begin(), line.end(), '\n') == 1);
    check(line.find('\r') == std::string::npos);
    const HistoryReading again = readHistory(header + line);
    check(again.skipped == 0);
    check(again.games.size() == 1);
    check(again.games[0] == game);
    rewritten += line;
  }
  const HistoryReading all = readHistory(rewritten);
  check(all.skipped == 0);
  check(all.games == reading.games);

  // A cap from the input itself, so that every count gets its turn.
  const std::size_t maxGames = size == 0 ? 0 : data[0] % 8;
  const std::string kept = keepLastGames(bytes, maxGames);
  check(kept.size() <= bytes.size() + header.size() + reading.games.size());
  const HistoryReading keptReading = readHistory(kept);
  check(keptReading.skipped == 0);
  const std::size_t keptCount = std::min(maxGames, reading.games.size());
  check(keptReading.games.size() == keptCount);
  check(std::equal(keptReading.games.begin(), keptReading.games.end(),
                   reading.games.end() - static_cast<std::ptrdiff_t>(keptCount)));
  check(keepLastGames(kept, maxGames) == kept);
  return 0;
}
