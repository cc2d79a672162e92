// The player's history.csv against files that are not what they seem: other
// headers, columns in another order, links, pipes and devices; and what
// --progress says of each. Nothing may hang: each step that could runs in a
// child process with a time limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "data/HistoryFile.h"
#include "data/WordListCheck.h"
#include "shell/ProgressHistory.h"
#include "shell/ProgressReport.h"

namespace fs = std::filesystem;

namespace {

// Seconds a step may take before it counts as hung.
constexpr unsigned kTimeLimitSeconds = 10;

// Runs step in a child killed after the time limit: true when it returned
// true in time.
bool finishesInTime(const std::function<bool()>& step) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(kTimeLimitSeconds);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

GameSummary gameNumber(int n) {
  GameSummary game;
  game.ended =
      "2027-01-01T10:00:" + std::string(n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + "+01:00";
  game.seconds = 60.0 + n;
  game.score = 100 + n;
  game.wordsTyped = 10 + n % 7;
  game.wordsLanded = n % 3;
  game.characters = 50 + n;
  game.wpm = 10.0 + n % 50;
  game.accuracy = 90.0;
  game.typingWpm = 30.0 + n % 40;
  game.wordList = "words.txt";
  game.missedKeys = {{"E", 1 + n % 4}};
  game.missedWords = {"CAT"};
  return game;
}

// The fields of kHistoryHeader, reordered as a spreadsheet might leave them:
// score and words_typed swapped, seed first, typing_wpm after ended.
const char* const kReorderedHeader =
    "seed,ended,typing_wpm,seconds,words_typed,score,words_landed,characters,wpm,accuracy,pace,"
    "category,word_list,missed_keys,missed_words";

std::string reorderedLine(const GameSummary& g) {
  std::ostringstream out;
  out << g.seed << ',' << g.ended << ',' << g.typingWpm << ".0," << g.seconds << ".0,"
      << g.wordsTyped << ',' << g.score << ',' << g.wordsLanded << ',' << g.characters << ','
      << g.wpm << ".0," << g.accuracy << ".0,normal,default," << g.wordList
      << ",E:" << g.missedKeys[0].second << ",CAT\n";
  return out.str();
}

std::vector<std::string> asideFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("history.csv.bad-", 0) == 0) names.push_back(name);
  }
  return names;
}

class HistoryFilesTest : public ::testing::Test {
 protected:
  ScratchDir dir{"history-files"};
  fs::path path = dir.path / "history.csv";

  ProgressHistory history() {
    ProgressHistory h;
    h.path = path.string();
    return h;
  }
  HistoryReading reread() { return readHistory(readText(path)); }
};

}  // namespace

// Each header the game does not know is kept whole aside, never written
// into; each it knows takes the game's line in its own columns, and every
// game in it still reads.
TEST_F(HistoryFilesTest, AHeaderIsEitherReadAndKeptOrMovedAsideWhole) {
  const GameSummary old = gameNumber(1);
  const std::string body = historyLine(old);
  const std::string today = kHistoryHeader;
  struct Case {
    const char* what;
    std::string content;
    bool isHistory;
  };
  const Case cases[] = {
      {"today's header", today + "\n" + body, true},
      {"a column added in a spreadsheet",
       today + ",note\n" + body.substr(0, body.size() - 1) + ",hi\n", true},
      {"a trailing comma", today + ",\n" + body.substr(0, body.size() - 1) + ",\n", true},
      {"CR LF and a byte order mark", "\xEF\xBB\xBF" + today + "\r\n" + body, true},
      {"the header before the seed",
       std::string(kHistoryHeaderBeforeSeed) + "\n" + historyLineBeforeSeed(old), true},
      {"a sep=, line", "sep=,\n" + today + "\n" + body, false},
      {"a file of NULs", std::string(4096, '\0'), false},
      {"a header lacking a column", "ended,seconds,score\n2027,1.0,3\n", false},
      {"a column named twice", today + ",score\n" + body, false},
      {"a header cut short", "ended,seconds,sco", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    writeText(path, c.content);
    const std::size_t gamesBefore = readHistory(c.content).games.size();
    GameSummary game = gameNumber(2);
    ProgressHistory h = history();
    h.record(game);
    EXPECT_EQ(h.gamesSaved, 1) << c.what;
    const HistoryReading after = reread();
    EXPECT_EQ(after.skipped, 0) << c.what;
    ASSERT_FALSE(after.games.empty()) << c.what;
    EXPECT_EQ(after.games.back(), game) << c.what;
    if (c.isHistory) {
      EXPECT_TRUE(asideFiles(dir.path).empty()) << c.what;
      EXPECT_EQ(after.games.size(), gamesBefore + 1) << c.what;
      GameSummary oldAsKept = old;
      // A history from before the typing speed has none for its older games.
      if (c.content.rfind(std::string(kHistoryHeaderBeforeSeed) + "\n", 0) == 0) {
        oldAsKept.typingWpm = 0.0;
      }
      EXPECT_EQ(after.games.front(), oldAsKept) << c.what;
    } else {
      ASSERT_EQ(asideFiles(dir.path).size(), 1u) << c.what;
      EXPECT_EQ(h.movedAside, (dir.path / asideFiles(dir.path)[0]).string()) << c.what;
      EXPECT_EQ(readText(h.movedAside), c.content) << c.what << ": kept byte for byte";
      EXPECT_EQ(after.games.size(), 1u) << c.what;
    }
  }
}

// At the cap the trim keeps the file's own header, so no old game swaps
// its values, and the new line goes in that file's order too.
TEST_F(HistoryFilesTest, AReorderedHistoryAtTheCapKeepsEveryValueInItsColumn) {
  std::string content = std::string(kReorderedHeader) + "\n";
  std::vector<GameSummary> games;
  for (int i = 0; i < static_cast<int>(kHistoryMaxGames); ++i) {
    games.push_back(gameNumber(i));
    content += reorderedLine(games.back());
  }
  writeText(path, content);
  ASSERT_EQ(readHistory(content).games, games);
  const GameSummary game = gameNumber(77777);
  history().record(game);
  const std::string after = readText(path);
  EXPECT_EQ(after.substr(0, after.find('\n')), kReorderedHeader);
  games.erase(games.begin());
  games.push_back(game);
  const HistoryReading reading = readHistory(after);
  EXPECT_EQ(reading.skipped, 0);
  EXPECT_EQ(reading.games.size(), kHistoryMaxGames);
  EXPECT_TRUE(reading.games == games);
}

// A link to a file that is no history is moved aside as a link: the file
// it points to is never written. A link to a history is a history.
TEST_F(HistoryFilesTest, ALinkToAnotherFileLeavesThatFileAlone) {
  const fs::path other = dir.path / "notes.txt";
  std::string notes;
  for (int i = 0; i < 12000; ++i) notes += "note " + std::to_string(i) + "\n";
  writeText(other, notes);
  fs::create_symlink(other, path);
  history().record(gameNumber(1));
  EXPECT_EQ(readText(other), notes);
  ASSERT_EQ(asideFiles(dir.path).size(), 1u);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path / asideFiles(dir.path)[0])));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_EQ(reread().games.size(), 1u);

  const fs::path synced = dir.path / "synced.csv";
  writeText(synced, std::string(kHistoryHeader) + "\n" + historyLine(gameNumber(2)));
  fs::remove(path);
  fs::create_symlink(synced, path);
  history().record(gameNumber(3));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
  EXPECT_EQ(readHistory(readText(synced)).games.size(), 2u);
}

// A pipe or a device in the history's place: every reader says so at once,
// --progress with status 1, and the next game moves it aside.
TEST_F(HistoryFilesTest, APipeOrADeviceNeverHangsOrFillsMemory) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }},
      {"a link to /dev/urandom", [&] { fs::create_symlink("/dev/urandom", path); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    c.make();
    EXPECT_TRUE(finishesInTime([&] {
      return readHistoryFile(path.string()).outcome == HistoryFileRead::Outcome::notAFile;
    })) << c.what;
    EXPECT_TRUE(finishesInTime([&] {
      std::ostringstream out, err;
      return reportProgress(path.string(), out, err, true) == 1 && out.str().empty() &&
             err.str().find(path.string()) != std::string::npos;
    })) << c.what;
    EXPECT_TRUE(finishesInTime([&] {
      ProgressHistory h = history();
      h.record(gameNumber(1));
      return h.gamesSaved == 1 && !h.movedAside.empty();
    })) << c.what;
    EXPECT_EQ(reread().games.size(), 1u) << c.what;
    EXPECT_EQ(asideFiles(dir.path).size(), 1u) << c.what;
    // The word checker, which reads a list as the game does, the same.
    fs::remove(path);
    c.make();
    EXPECT_TRUE(finishesInTime([&] {
      std::ostringstream out, err;
      return checkWordFile(path.string(), "history.csv", out, err) == 1 &&
             err.str().find("not a regular file") != std::string::npos;
    })) << c.what;
  }
}

// What --progress says of a file it cannot report on, naming the file.
TEST_F(HistoryFilesTest, ProgressNamesTheFileAndWhyItCannotReport) {
  struct Case {
    const char* what;
    std::function<void()> make;
    bool named;
    int status;
    std::string says;  // on err when status is 1, else on out
  };
  const Case cases[] = {
      {"a file named that is not there", [] {}, true, 1, "no such file"},
      {"the player's own history, not there yet", [] {}, false, 0, "No games yet"},
      {"a folder", [&] { fs::create_directories(path); }, true, 1, "folder"},
      {"not a history", [&] { writeText(path, "name,mark\nAda,9\n"); }, true, 1,
       "is not a Vortle history"},
      {"an empty file", [&] { writeText(path, ""); }, true, 0, "No games yet"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    c.make();
    std::ostringstream out, err;
    EXPECT_EQ(reportProgress(path.string(), out, err, c.named), c.status) << c.what;
    const std::string said = c.status == 0 ? out.str() : err.str();
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    if (c.status == 1) {
      EXPECT_NE(said.find(path.string()), std::string::npos) << c.what;
    }
  }
}

// Escape sequences in a field or the file's name reach the terminal spelt out.
TEST_F(HistoryFilesTest, ProgressPrintsNoControlCharacterRaw) {
  GameSummary game = gameNumber(1);
  game.ended = "2027-01-01T10:00\x1b]0;owned\x07\x1b[2J";
  game.missedKeys = {{"\x1b", 3}, {"\xc2\x9b", 2}};
  const fs::path named = dir.path / "hist\x1b[31mory.csv";
  writeText(named, std::string(kHistoryHeader) + "\n" + historyLine(game));
  std::ostringstream out, err;
  ASSERT_EQ(reportProgress(named.string(), out, err, true), 0) << err.str();
  const std::string report = out.str();
  for (unsigned char c : report) {
    EXPECT_FALSE((c < 0x20 && c != '\n') || c == 0x7f) << "raw control byte " << int(c);
  }
  EXPECT_EQ(report.find("\xc2\x9b"), std::string::npos);
  EXPECT_NE(report.find("\\x1B[31m"), std::string::npos) << report;
  EXPECT_NE(report.find("\\u009B"), std::string::npos) << report;
}

// A history grown past the readers' cap by other means is read as its
// header and the whole lines of its tail: never more than the cap, never a
// part of a line.
TEST_F(HistoryFilesTest, AHugeHistoryIsReadAsItsHeaderAndNewestWholeLines) {
  std::string content = std::string(kHistoryHeader) + "\n";
  const std::string line = historyLine(gameNumber(1));
  while (content.size() < kHistoryMostBytesRead + 1000 * line.size()) content += line;
  const GameSummary last = gameNumber(59);
  content += historyLine(last);
  writeText(path, content);
  const HistoryFileRead read = readHistoryFile(path.string());
  ASSERT_EQ(read.outcome, HistoryFileRead::Outcome::read);
  EXPECT_LE(read.bytes.size(), kHistoryMostBytesRead);
  EXPECT_EQ(read.bytes.compare(0, std::strlen(kHistoryHeader) + 1, content, 0,
                               std::strlen(kHistoryHeader) + 1),
            0);
  const HistoryReading reading = readHistory(read.bytes, 5);
  EXPECT_EQ(reading.skipped, 0);
  ASSERT_EQ(reading.games.size(), 5u);
  EXPECT_EQ(reading.games.back(), last);
}
