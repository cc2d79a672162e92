#include "shell/ProgressHistory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/HistoryAppend.h"

namespace {

// More than any header's length: a first line longer than this is no older layout.
constexpr std::size_t kHeaderProbe = 512;
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// The history's first line as it stands, without its line end; empty when
// there is none to read.
std::string firstLineOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  char c = 0;
  while (line.size() < kHeaderProbe && in.get(c) && c != '\n') line += c;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.rfind(kByteOrderMark, 0) == 0) line.erase(0, std::strlen(kByteOrderMark));
  return line;
}

// The older layout the history may be in, with this game's line in it: the
// append checks again under its lock and rewrites the file in the new one.
OlderHistoryLayout olderLayoutFor(const std::string& path, const GameSummary& game) {
  if (firstLineOf(path) == kHistoryHeaderBeforeSeed) {
    return {kHistoryHeaderBeforeSeed, historyLineBeforeSeed(game)};
  }
  return {kHistoryHeaderBeforeTypingSpeed, historyLineBeforeTypingSpeed(game)};
}

}  // namespace

void ProgressHistory::record(const GameSummary& game) {
  const HistoryAppendResult result = appendHistoryLine(
      path, kHistoryHeader, historyLine(game), kHistoryMaxGames, olderLayoutFor(path, game));
  if (result.saved) {
    gamesSaved += 1;
    return;
  }
  std::cerr << "vortle: the progress of this game was not saved to " << path << ": " << result.why
            << '\n';
}

HistoryFileRead readHistoryFile(const std::string& path) {
  HistoryFileRead read;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return read;
  read.outcome = HistoryFileRead::Outcome::unreadable;
  // A folder opens as a stream on Linux and reads as nothing.
  if (S_ISDIR(info.st_mode)) {
    read.why = "it is a folder";
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  if (in) read.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    read.why = std::strerror(errno);
    read.bytes.clear();
    return read;
  }
  read.outcome = HistoryFileRead::Outcome::read;
  return read;
}
