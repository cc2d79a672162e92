// The text --progress prints from a player's history.
#include "shell/ProgressReport.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "base/TerminalText.h"
#include "shell/ProgressHistory.h"
#include "shell/ProgressSummary.h"

namespace {

// Games in each of the two stretches the report compares.
constexpr std::size_t kStretch = 10;

// Rounds to one decimal, so 41.27 gives 41.3; snprintf cuts a longer text at 31 characters instead
// of overrunning the buffer.
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// "2027-01-02 09:15" from the line's ISO 8601 time; the field as it is when
// it is shorter.
std::string shownDate(const std::string& ended) {
  // A time such as 2027-01-02T09:15:30Z gives its characters 0 to 9, a space, then characters 11
  // to 15; the T at index 10 and the seconds are dropped. The length check keeps both cuts inside
  // the string.
  constexpr std::size_t kDateLength = 10, kMinuteEnd = 16;
  if (ended.size() < kMinuteEnd) return ended;
  return ended.substr(0, kDateLength) + " " +
         ended.substr(kDateLength + 1, kMinuteEnd - kDateLength - 1);
}

// Mean wpm of the games from index from up to, but not including, to. An empty range gives 0
// instead of dividing by zero; to must not exceed games.size(), as the indexing is unchecked.
double averageSpeed(const std::vector<GameSummary>& games, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += games[i].wpm;
  return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

// A key as the report names it: one that prints as nothing a reader could see
// (Space, Tab, a no-break space) by its name, so a missed Space is never a gap.
std::string shownKey(const std::string& key) {
  struct Named {
    const char* key;
    const char* name;
  };
  static constexpr Named kInvisible[] = {
      {" ", "Space"}, {"\t", "Tab"}, {"\xC2\xA0", "No-break space"}, {"", "(none)"}};
  for (const Named& named : kInvisible) {
    if (key == named.key) return named.name;
  }
  return escapedForTerminal(key);
}

// "pace gentle, challenge \"5B\"": what the game was played at.
std::string howPlayed(const GameSummary& game) {
  std::string text = "pace " + escapedForTerminal(game.pace);
  text += game.seed.empty() ? ", no challenge"
                            : ", challenge \"" + escapedForTerminal(game.seed) + "\"";
  return text;
}

void addLastGames(std::ostringstream& out, const std::vector<GameSummary>& games) {
  // With 25 games this is 15 and ten lines follow; with 4 it is 0 and all four are listed.
  const std::size_t from = firstOfLast(games, kStretch);
  out << "Last " << games.size() - from << (games.size() - from == 1 ? " game" : " games")
      << ", newest last:\n";
  for (std::size_t i = from; i < games.size(); ++i) {
    const GameSummary& game = games[i];
    char line[160];
    std::snprintf(line, sizeof line, "  %-16s  %6s WPM  %5s %%  score %d  ",
                  escapedForTerminal(shownDate(game.ended)).c_str(), oneDecimal(game.wpm).c_str(),
                  oneDecimal(game.accuracy).c_str(), game.score);
    // Pace and seed are streamed after the buffer instead of formatted into it, so a long seed is
    // not cut at 160 bytes.
    out << line << howPlayed(game) << "\n";
  }
}

void addBestSpeed(std::ostringstream& out, const std::vector<GameSummary>& games) {
  // Needs at least one game, which progressReport checks before calling. The strict comparison
  // below keeps the earliest of games that tie.
  const GameSummary* best = &games.front();
  for (const GameSummary& game : games) {
    if (game.wpm > best->wpm) best = &game;
  }
  out << "Best speed: " << oneDecimal(best->wpm) << " WPM, "
      << escapedForTerminal(shownDate(best->ended)) << "\n";
}

// Timed by the keys within each word alone, so a fast typist who waits for
// words is not told they are slow.
void addTypingSpeed(std::ostringstream& out, const std::vector<GameSummary>& games) {
  double best = 0.0;
  for (const GameSummary& game : games) best = std::max(best, game.typingWpm);
  out << "Typing speed, timing only the keys of each word: ";
  // Reached with 0 when no game has a typing speed above zero. Otherwise the latest game may still
  // show 0.0 beside an earlier game's best.
  if (best <= 0.0) {
    out << "none yet\n";
    return;
  }
  out << "latest game " << oneDecimal(games.back().typingWpm) << " WPM, best " << oneDecimal(best)
      << " WPM\n";
}

void addTrend(std::ostringstream& out, const std::vector<GameSummary>& games) {
  const std::size_t n = games.size();
  const std::size_t lastFrom = firstOfLast(games, kStretch);
  const double last = averageSpeed(games, lastFrom, n);
  out << "Average speed of the last " << n - lastFrom
      << (n - lastFrom == 1 ? " game: " : " games: ") << oneDecimal(last) << " WPM";
  // Every game is already in the last stretch, so there is nothing earlier to compare with and the
  // line ends here.
  if (lastFrom == 0) {
    out << "\n";
    return;
  }
  // The earlier stretch may be shorter than ten: 25 games give lastFrom 15 and compare games 5 to
  // 14, while 13 games give lastFrom 3 and compare games 0 to 2. The test also keeps the unsigned
  // subtraction from wrapping.
  const std::size_t beforeFrom = lastFrom > kStretch ? lastFrom - kStretch : 0;
  const double before = averageSpeed(games, beforeFrom, lastFrom);
  const double change = last - before;
  // A negative change brings its own minus from the formatting, so only the plus is added.
  out << ", against " << oneDecimal(before) << " WPM for the " << lastFrom - beforeFrom
      << " before (" << (change >= 0 ? "+" : "") << oneDecimal(change) << ")\n";
}

void addMissedKeys(std::ostringstream& out, const std::vector<GameSummary>& games) {
  const auto keys = keysMissedMost(games, kMissedKeysGames);
  out << "Keys missed most in the last " << std::min(games.size(), kMissedKeysGames) << ":";
  if (keys.empty()) out << " none";
  constexpr std::size_t kKeysShown = 5;
  // The keys come sorted by count, so stopping after five keeps the most missed.
  for (std::size_t i = 0; i < keys.size() && i < kKeysShown; ++i) {
    out << (i == 0 ? " " : ", ") << shownKey(keys[i].first) << " " << keys[i].second;
  }
  out << "\n";
}

}  // namespace

std::string progressReport(const HistoryReading& history, const std::string& shownName) {
  std::ostringstream out;
  const std::vector<GameSummary>& games = history.games;
  out << "Vortle progress in " << escapedForTerminal(shownName) << ": " << games.size()
      << (games.size() == 1 ? " game played\n" : " games played\n");
  if (games.empty()) {
    out << "No games yet: play a game and type its words, and it shows here.\n";
  } else {
    addLastGames(out, games);
    addBestSpeed(out, games);
    addTypingSpeed(out, games);
    addTrend(out, games);
    addMissedKeys(out, games);
  }
  // Printed with or without games, so a history whose lines were all skipped still shows why it
  // looks empty.
  out << "Lines skipped: " << history.skipped << "\n";
  return out.str();
}

int reportProgress(const std::string& path, std::ostream& out, std::ostream& err, bool named) {
  const HistoryFileRead read = readHistoryFile(path);
  const std::string shownPath = escapedForTerminal(path);
  switch (read.outcome) {
    case HistoryFileRead::Outcome::missing:
      // The player's own history may not exist yet, so this leaves the switch and goes on to the
      // same parsing as a file that was read.
      if (!named) break;
      err << "vortle: cannot read the history " << shownPath << ": no such file\n";
      return 1;
    case HistoryFileRead::Outcome::notAFile:
    case HistoryFileRead::Outcome::unreadable:
      err << "vortle: cannot read the history " << shownPath << ": " << read.why << "\n";
      return 1;
    case HistoryFileRead::Outcome::read:
      break;
  }
  const HistoryReading history = readHistory(read.bytes, kHistoryMaxGames);
  if (history.notAHistory) {
    err << "vortle: " << shownPath
        << " is not a Vortle history: its first line is not a history's header\n";
    return 1;
  }
  // Takes the raw path, not shownPath: progressReport escapes the name itself, and escaping twice
  // could garble it. Nothing reaches out before this point, so a failed run writes only to err.
  out << progressReport(history, path);
  return 0;
}
