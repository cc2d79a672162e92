// Writing each ended game's line to history.csv and reading the lines back.
#include "shell/ProgressHistory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/HistoryAppend.h"

void ProgressHistory::record(const GameSummary& game) {
  const HistoryAppendResult result =
      appendHistoryLine(path, kHistoryHeader, historyLine(game), kHistoryMaxGames,
                        OlderHistoryLayout{kHistoryHeaderBeforeSeed, historyLineBeforeSeed(game)});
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
