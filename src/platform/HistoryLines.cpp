// Splitting a history's bytes into lines and cutting a grown one down to its last games.
#include "platform/HistoryLines.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The views point into text, so its bytes must outlive the result.
std::vector<std::string_view> linesAfterTheFirst(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = text.find('\n');
  // start sits on a line end, and the next line begins one past it. In "h\na\n\nb" it goes 1, 3,
  // 4: "a" is kept, the empty line is skipped, and "b" is kept though no line end follows it. Text
  // without a line end gives no lines.
  while (start != std::string_view::npos && start + 1 < text.size()) {
    const std::size_t end = text.find('\n', start + 1);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start + 1) lines.push_back(text.substr(start + 1, stop - start - 1));
    start = end;
  }
  return lines;
}

std::string trimmedContent(const std::string& header, const std::vector<std::string_view>& lines,
                           std::size_t maxGames) {
  std::string content = header + "\n";
  // Comparing before subtracting keeps the unsigned difference from wrapping: 5 lines with
  // maxGames 3 start at index 2, 2 lines start at 0.
  const std::size_t first = lines.size() > maxGames ? lines.size() - maxGames : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    content.append(lines[i]);
    content += '\n';
  }
  return content;
}

std::size_t headerProbeBytes(const std::string& header) {
  return kByteOrderMark.size() + header.size() + 2;
}

bool startsWithHeader(std::string_view text, const std::string& header) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  if (text.substr(0, header.size()) != header) return false;
  // The match above proves text is at least as long as header, so this substr cannot throw.
  const std::string_view rest = text.substr(header.size());
  return rest.substr(0, 1) == "\n" || rest.substr(0, 2) == "\r\n";
}

std::size_t fieldsAddedTo(const std::string& older, const std::string& newer) {
  // The comma check refuses a last column that merely grew: "a,b" is not an older form of "a,bc".
  if (older.empty() || newer.size() <= older.size() || newer.compare(0, older.size(), older) != 0 ||
      newer[older.size()] != ',') {
    return 0;
  }
  // Counting starts on the comma after older, so each added field counts once: "a,b" to "a,b,c,d"
  // gives 2.
  return static_cast<std::size_t>(
      std::count(newer.begin() + static_cast<std::ptrdiff_t>(older.size()), newer.end(), ','));
}

std::string contentWithAddedFields(const std::string& header,
                                   const std::vector<std::string_view>& lines,
                                   std::size_t addedFields) {
  const std::string added(addedFields, ',');
  std::string content = header + "\n";
  for (std::string_view line : lines) {
    // A "\r" left in place would end up before the added commas, in the middle of the line. With
    // two added fields "1,2\r" becomes "1,2,,".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    content.append(line);
    content += added;
    content += '\n';
  }
  return content;
}

bool firstLineOf(std::string_view firstBytes, bool wholeFile, std::string_view& header) {
  const std::size_t end = firstBytes.find('\n');
  if (end == std::string_view::npos && !wholeFile) return false;
  // With no line end in a whole file, end is npos and substr takes everything. header views
  // firstBytes and lives no longer than it.
  header = firstBytes.substr(0, end);
  return true;
}

std::string asideName(const std::string& path, const std::string& timestamp, int attempt) {
  std::string when;
  // Nineteen characters reach the seconds of "2027-01-02T09:15:03"; whatever follows is dropped.
  for (std::size_t i = 0; i < timestamp.size() && i < 19; ++i) {
    if (timestamp[i] != ':') when += timestamp[i];
  }
  std::string name = path + ".bad-" + when;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

HistoryLineForHeader lineForKnownLayouts(std::string_view fileHeader, const std::string& header,
                                         const std::string& line, const std::string& olderHeader,
                                         const std::string& olderLine) {
  if (fileHeader.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    fileHeader.remove_prefix(kByteOrderMark.size());
  }
  if (!fileHeader.empty() && fileHeader.back() == '\r') fileHeader.remove_suffix(1);
  HistoryLineForHeader result;
  if (fileHeader == header) {
    result.recognised = true;
    result.line = result.lineWithAdded = line;
  } else if (!olderHeader.empty() && fileHeader == olderHeader &&
             fieldsAddedTo(olderHeader, header) > 0) {
    result.recognised = true;
    // Keeps its leading comma: "a,b" against "a,b,c" gives ",c", which can be joined straight onto
    // the file's header, and its commas count the added fields.
    result.addedColumns = header.substr(olderHeader.size());
    result.line = olderLine;
    result.lineWithAdded = line;
  }
  return result;
}
