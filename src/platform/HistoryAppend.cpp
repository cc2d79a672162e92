// Appending a game to a history that knows one older layout, the same on
// every system: the layouts told apart by the history's first line.
#include "platform/HistoryAppend.h"

#include "platform/HistoryLines.h"

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older) {
  return appendHistoryLine(path, header, line, maxGames, [&](std::string_view fileHeader) {
    return lineForKnownLayouts(fileHeader, header, line, older.header, older.line);
  });
}
