// Writing each ended game's line to history.csv and reading the lines back.
#include "shell/ProgressHistory.h"

#include <algorithm>
#include <iostream>

#include "platform/HistoryAppend.h"
#include "platform/RegularFile.h"

namespace {

// Copies the layout made for the header found in the file into the type that appendHistoryLine's
// callback returns.
HistoryLineForHeader lineForHeader(const GameSummary& game, std::string_view header) {
  const HistoryLayoutLine layout = historyLineFor(game, header);
  HistoryLineForHeader line;
  line.recognised = layout.recognised;
  line.addedColumns = layout.addedColumns;
  line.line = layout.line;
  line.lineWithAdded = layout.lineWithAdded;
  return line;
}

// The header line from the file's first headBytes, then the whole lines of
// the rest, in place: the tail read from the middle of a file starts within
// a line.
void keepHeaderAndWholeLines(std::string& bytes, std::uint64_t headBytes) {
  const std::size_t head = static_cast<std::size_t>(headBytes);
  const std::size_t headerEnd = bytes.find('\n');
  // No line break within the head means no complete header was found, so only the head is kept and
  // none of the tail.
  if (headerEnd == std::string::npos || headerEnd >= head) {
    bytes.resize(std::min(head, bytes.size()));
    return;
  }
  const std::size_t tailStart = bytes.find('\n', head);
  // Drops the rest of the head and the tail's first, possibly partial, line. With headerEnd 9 and
  // tailStart 25 it erases 16 bytes, 10 to 25, so the next whole line follows the header directly.
  // A tail without a line break is dropped entirely.
  bytes.erase(headerEnd + 1,
              tailStart == std::string::npos ? std::string::npos : tailStart - headerEnd);
}

}  // namespace

void ProgressHistory::record(const GameSummary& game) {
  const HistoryAppendResult result =
      appendHistoryLine(path, kHistoryHeader, historyLine(game), kHistoryMaxGames,
                        [&game](std::string_view header) { return lineForHeader(game, header); });
  // Checked apart from saved, so a file moved aside is reported even if the append then fails.
  if (!result.movedAside.empty()) {
    std::cerr << "vortle: " << path << " was not a Vortle history; it is kept as "
              << result.movedAside << " and a new history starts\n";
    movedAside = result.movedAside;
  }
  if (result.saved) {
    gamesSaved += 1;
    return;
  }
  std::cerr << "vortle: the progress of this game was not saved to " << path << ": " << result.why
            << '\n';
}

// Except on a successful read, bytes stays empty, so a caller that passes it on without looking at
// outcome reads a history with no games.
HistoryFileRead readHistoryFile(const std::string& path) {
  HistoryFileRead read;
  RegularFileRead file = readRegularFileEnds(path, kHistoryHeaderBytes, kHistoryMostBytesRead);
  switch (file.outcome) {
    case RegularFileRead::Outcome::missing:
      // Outcome already starts as missing, so nothing needs setting.
      return read;
    case RegularFileRead::Outcome::notAFile:
      read.outcome = HistoryFileRead::Outcome::notAFile;
      read.why = file.why;
      return read;
    case RegularFileRead::Outcome::unreadable:
      read.outcome = HistoryFileRead::Outcome::unreadable;
      read.why = file.why;
      return read;
    case RegularFileRead::Outcome::read:
      break;
  }
  read.outcome = HistoryFileRead::Outcome::read;
  read.bytes = std::move(file.bytes);
  // Only a cut file has a gap between head and tail; an uncut one is returned byte for byte.
  if (file.cut) keepHeaderAndWholeLines(read.bytes, kHistoryHeaderBytes);
  return read;
}
