#include "platform/HistoryLines.h"

std::vector<std::string_view> linesAfterTheFirst(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = text.find('\n');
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
  const std::size_t first = lines.size() > maxGames ? lines.size() - maxGames : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    content.append(lines[i]);
    content += '\n';
  }
  return content;
}
