#pragma once
// "high.txt": the best score on line 1, the holder's initials on line 2.
#include <cstdint>
#include <istream>
#include <string>

// Decimal text to a signed 32-bit number, as stream extraction reads it:
// leading blanks, an optional sign, digits up to the first non-digit. Text
// with no number in range gives 0, so the next real score replaces it.
std::int32_t stringToInt(const std::string& text);
std::string intToString(std::int32_t value);

// Reads line 1 as the score and line 2, whole, as the initials (empty when
// there is none). Returns the score.
std::int32_t readHighScore(std::istream& in, std::string& initials);

// The exact bytes a save leaves on disk: the score and a line feed, then the
// initials once they have been entered.
std::string highScoreContent(std::int32_t score, const std::string& initials, bool initialsEntered);
