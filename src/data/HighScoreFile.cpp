// Reading high.txt and the exact bytes a save writes.
#include "data/HighScoreFile.h"

#include <locale>
#include <sstream>

std::int32_t stringToInt(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  std::int32_t value = 0;
  if (!(in >> value)) return 0;
  return value;
}

std::string intToString(std::int32_t value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

namespace {

// One line without its line end; a carriage return before the line feed is
// part of the line end, as in a text-mode read on a CR LF platform.
bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

std::int32_t readHighScore(std::istream& in, std::string& initials) {
  std::string first;
  readLine(in, first);
  if (!readLine(in, initials)) initials.clear();
  return stringToInt(first);
}

std::string highScoreContent(std::int32_t score, const std::string& initials,
                             bool initialsEntered) {
  std::string content = intToString(score) + "\n";
  if (initialsEntered) content += initials;
  return content;
}
