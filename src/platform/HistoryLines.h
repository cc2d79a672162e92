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
