#pragma once
// The lines of a history as its append sees them: bytes, not games, so that
// trimming a history never needs to read it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
