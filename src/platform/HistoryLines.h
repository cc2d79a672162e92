#pragma once
// The lines of a history as its append sees them: bytes, not games, so that
// trimming a history never needs to read it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HistoryAppend.h"

// The non-empty lines after the first: the first is the header, or, in a
// tail read from the middle of a file, a part of a line. A line written by
// hand with "\r\n" keeps its "\r".
std::vector<std::string_view> linesAfterTheFirst(std::string_view text);

// The header and the last maxGames of the lines, each ending in "\n": what a
// history grown past its cap is rewritten to.
std::string trimmedContent(const std::string& header, const std::vector<std::string_view>& lines,
                           std::size_t maxGames);

// How many of a history's first bytes tell whether its first line is header:
// the header with a byte order mark before it and "\r\n" after.
std::size_t headerProbeBytes(const std::string& header);

// Whether text, the first bytes of a history, starts with the header line
// header (a UTF-8 byte order mark before it, and a "\r" after, allowed).
bool startsWithHeader(std::string_view text, const std::string& header);

// How many fields newer has after the fields of older, when older is the
// start of newer up to one of its commas; 0 otherwise.
std::size_t fieldsAddedTo(const std::string& older, const std::string& newer);

// header, then each line without a "\r" at its end, given addedFields empty
// fields, each ending in "\n": a history of an older layout in the new one.
std::string contentWithAddedFields(const std::string& header,
                                   const std::vector<std::string_view>& lines,
                                   std::size_t addedFields);

// A history's first line, without its line end (a byte order mark before it
// and a "\r" after it stay: the header is kept as the file has it), from the
// first bytes of the file; false when those bytes end before the line does
// and the file goes on (a header longer than anything the game writes).
bool firstLineOf(std::string_view firstBytes, bool wholeFile, std::string_view& header);

// The most of a history's first bytes read for its header.
constexpr std::size_t kHeaderProbeBytes = 64 * 1024;

// The name a file that is not a history is moved aside to: "<path>.bad-"
// and the local time, "2027-01-02T091503" (no colons, which Windows refuses),
// then "-2", "-3" for a second in the same second.
std::string asideName(const std::string& path, const std::string& timestamp, int attempt);

// layoutOf for a caller that knows header and one older layout.
HistoryLineForHeader lineForKnownLayouts(std::string_view fileHeader, const std::string& header,
                                         const std::string& line, const std::string& olderHeader,
                                         const std::string& olderLine);
