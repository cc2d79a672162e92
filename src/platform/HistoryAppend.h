#pragma once
// Adding a game's line to history.csv on the player's file system: whole or
// not at all, on the disk before the game goes on, and never interleaved
// with another copy of the game ending a game at the same moment.
#include <cstddef>
#include <string>

// What became of one append.
struct HistoryAppendResult {
  bool saved = false;  // the line is in the file and flushed to the disk
  std::string why;     // when not saved: the reason, for one line on standard error
};

// Under an advisory lock on "<path>.lock" (a RecordLock: beside the file
// path's links end at), appends line (one whole line ending in "\n") to the
// file at path: a new or empty file gets header first; a file whose last
// line was torn by a crash gets a line end first, so the new line starts on
// a line of its own. The bytes go in one write and are
// flushed to the disk before this returns. When the file then holds more
// than maxGames lines after the header, it is replaced atomically (a
// temporary file beside it, flushed, renamed over it) by the header and its
// last maxGames lines. A lock that cannot be had does not stop the append;
// the trim then waits for a later append that has it.
// Never blocks for long, never throws; a read-only folder, a full disk or a
// folder in the file's place gives saved = false and the reason.
//
// A history an earlier version wrote, whose first line is older.header (a
// header with fewer columns at its end), is first rewritten the same safe
// way with header and every line given the new columns, empty; a history
// that cannot be rewritten (no lock, a read-only folder) gets older.line, this
// game in its own layout, so that every line of a file keeps its header's width.
struct OlderHistoryLayout {
  std::string header;  // empty: no older layout to look for
  std::string line;
};
HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older = {});
