#pragma once
// Adding a game's line to history.csv on the player's file system: whole or
// not at all, on the disk before the game goes on, and never interleaved
// with another copy of the game ending a game at the same moment.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// What became of one append.
struct HistoryAppendResult {
  bool saved = false;  // the line is in the file and flushed to the disk
  std::string why;     // when not saved: the reason, for one line on standard error
  // A file in the history's place that was not a history (a header the game
  // does not know, a pipe, a device), moved aside to this name before a new
  // history was started; empty when none was.
  std::string movedAside;
};

// The game's line for a history whose first line is the given header: the
// caller's knowledge of the columns, so that each line is written in its
// file's own column order.
struct HistoryLineForHeader {
  bool recognised = false;    // false: not a history, never written into
  std::string addedColumns;   // columns to add at the header's end (",seed"), "" for none
  std::string line;           // this game in the header's columns, ending in "\n"
  std::string lineWithAdded;  // the same with the added columns, ending in "\n"
};
using HistoryLayoutOf = std::function<HistoryLineForHeader(std::string_view header)>;

// Under an advisory lock on "<path>.lock" (a RecordLock: beside the file
// path's links end at), appends this game's line to the file at path: a new
// or empty file gets header and line; a file whose last line was torn by a
// crash gets a line end first, so the new line starts on a line of its own.
// The bytes go in one write and are flushed to the disk before this returns.
//
// A file that is there is appended to only when layoutOf recognises its first
// line, and then with the line layoutOf gives for it. A file that is not a
// history (a header layoutOf does not recognise, a pipe, a device, a socket,
// a link to one) is never appended to, trimmed or rewritten: it is moved
// aside as "<path>.bad-<date and time>" (a link itself, not what it points
// to) and a new history is started. A folder in its place is left alone and
// gives saved = false.
//
// When the file then holds more than maxGames lines after its header, it is
// replaced atomically (a temporary file beside it, flushed, renamed over it)
// by its own header and its last maxGames lines. A history that lacks
// columns (layoutOf's addedColumns) is first rewritten the same way with
// them added, empty on each older line. Neither is done without the lock, and
// neither renames over a file that grew meanwhile (a copy that waited the
// lock out and appended): the next append trims it. A history that cannot be
// rewritten gets the line in its own layout, so that every line of a file
// keeps its header's width.
//
// Never blocks for long, never throws; a read-only folder, a full disk or a
// folder in the file's place gives saved = false and the reason.
HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const HistoryLayoutOf& layoutOf);

// The same for a caller that knows one older layout: a file whose first line
// is header or older.header is a history, any other is not.
struct OlderHistoryLayout {
  std::string header;  // empty: no older layout to look for
  std::string line;
};
HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older = {});
