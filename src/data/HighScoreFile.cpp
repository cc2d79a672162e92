#include "data/HighScoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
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

bool writeHighScoreFile(const std::string& path, const std::string& content) {
  // Write beside the file, make it durable, then rename over it: rename is
  // atomic, so a kill or power cut never leaves a half-written record.
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself survive a power cut.
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}
