// Adding a game's line to history.csv: what the file held before, the ways a
// folder refuses, the cap, and copies of the game appending at once.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OrdinaryPlayer.h"
#include "ScratchFiles.h"
#include "platform/HistoryAppend.h"
#include "platform/RecordFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "ended,score";
constexpr const char* kLine = "2027-01-02T09:15:03+01:00,150\n";
constexpr std::size_t kNoCap = 1000000;

class HistoryAppendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vortle-history-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "history.csv").string();
  }
  void TearDown() override {
    if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
  }

  fs::path dir;
  std::string path;
  bool mounted = false;
};

mode_t modeOf(const fs::path& p) {
  struct stat s {};
  ::stat(p.c_str(), &s);
  return s.st_mode & 07777;
}

// Every file under dir with its bytes, every folder by name; lock files are
// left out, as a lock may be taken in a folder whose history is refused.
std::map<std::string, std::string> treeOf(const fs::path& dir) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().lexically_relative(dir).string();
    if (entry.path().extension() == ".lock") continue;
    tree[name] = entry.is_directory() ? "(folder)" : readText(entry.path());
  }
  return tree;
}

// The bytes of each file moved aside beside path, removing them.
std::vector<std::string> takeAsideFiles(const std::string& path) {
  std::vector<std::string> aside;
  const fs::path file(path);
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(file.filename().string() + ".bad-", 0) != 0) continue;
    aside.push_back(fs::is_symlink(entry.symlink_status()) ? "(link)" : readText(entry.path()));
    fs::remove(entry.path());
  }
  return aside;
}

}  // namespace

TEST_F(HistoryAppendTest, TheLineGoesOnAfterWhatTheFileHeld) {
  struct Case {
    const char* what;
    const char* before;  // nullptr: no history.csv
    std::string after;
    std::vector<std::string> aside = {};  // files moved aside, not a history
  };
  const std::string header = std::string(kHeader) + "\n";
  const Case cases[] = {
      {"no file", nullptr, header + kLine},
      {"an empty file", "", header + kLine},
      {"a history", "ended,score\nA,1\n", header + "A,1\n" + kLine},
      {"a torn last line", "ended,score\nA,1\nB,", header + "A,1\nB,\n" + kLine},
      {"a torn header", "ended,sc", header + kLine, {"ended,sc"}},
  };
  for (const Case& c : cases) {
    fs::remove(path);
    if (c.before) writeText(path, c.before);
    const HistoryAppendResult result = appendHistoryLine(path, kHeader, kLine, kNoCap);
    EXPECT_TRUE(result.saved) << c.what << ": " << result.why;
    EXPECT_EQ(result.why, "") << c.what;
    EXPECT_EQ(readText(path), c.after) << c.what;
    EXPECT_EQ(result.movedAside.empty(), c.aside.empty()) << c.what;
    EXPECT_EQ(takeAsideFiles(path), c.aside) << c.what;
  }
}

// A history an earlier version wrote takes the new column before the line
// goes on; one that cannot be rewritten keeps its layout, line and all.
TEST_F(HistoryAppendTest, AnOlderLayoutIsRewrittenWithTheNewColumnsEmpty) {
  const OlderHistoryLayout older{"ended", "2027-01-02T09:15:03+01:00\n"};
  struct Case {
    const char* what;
    std::string before;
    bool lockHeldElsewhere;
    std::string after;
    std::vector<std::string> aside = {};
  };
  const std::string header = std::string(kHeader) + "\n";
  const Case cases[] = {
      {"an older history", "ended\nA\n\nB\n", false, header + "A,\nB,\n" + kLine},
      {"with a torn last line", "ended\nA\nB", false, header + "A,\nB,\n" + kLine},
      // The file's own header is kept, its mark too, which a spreadsheet reads by.
      {"with CR LF and a byte order mark",
       "\xEF\xBB\xBF"
       "ended\r\nA\r\n",
       false, "\xEF\xBB\xBF" + header + "A,\n" + kLine},
      {"the older header alone", "ended\n", false, header + kLine},
      {"a history of today's layout", "ended,score\nA,1\n", false, header + "A,1\n" + kLine},
      {"another layout: not a history", "when\nA\n", false, header + kLine, {"when\nA\n"}},
      {"no lock to be had", "ended\nA\n", true, "ended\nA\n" + older.line},
  };
  for (const Case& c : cases) {
    writeText(path, c.before);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    std::optional<RecordLock> another;
    if (c.lockHeldElsewhere) another.emplace(path);
    const HistoryAppendResult result = appendHistoryLine(path, kHeader, kLine, kNoCap, older);
    EXPECT_TRUE(result.saved) << c.what << ": " << result.why;
    EXPECT_EQ(readText(path), c.after) << c.what;
    EXPECT_EQ(takeAsideFiles(path), c.aside) << c.what;
    if (c.aside.empty()) {
      EXPECT_EQ(modeOf(path), 0600u) << c.what;
    }
    EXPECT_FALSE(fs::exists(path + ".tmp")) << c.what;
  }
}

// Tried as an ordinary player, since root may write anywhere. The reason
// comes back on the child's standard output.
TEST_F(HistoryAppendTest, AFolderThatRefusesGivesTheReasonAndChangesNothing) {
  struct Case {
    const char* what;
    const char* file;  // where history.csv should be, under dir
    std::function<void(const fs::path&)> prepare;
    const char* why;
  };
  const Case cases[] = {
      {"a read-only folder", "history.csv",
       [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
       "Permission denied"},
      {"a read-only history", "history.csv",
       [](const fs::path& d) {
         writeText(d / "history.csv", "ended,score\nA,1\n");
         fs::permissions(d / "history.csv", fs::perms::owner_read);
       },
       "Permission denied"},
      {"a folder in the file's place", "history.csv",
       [](const fs::path& d) { fs::create_directories(d / "history.csv" / "inside"); },
       "Is a directory"},
      {"a missing folder", "missing/history.csv", [](const fs::path&) {},
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.prepare(dir);
    giveToPlayer(dir);
    const auto before = treeOf(dir);
    const fs::path out =
        fs::temp_directory_path() / ("vortle-history-why-" + std::to_string(::getpid()));
    const std::string target = (dir / c.file).string();
    const int saved = runAsPlayer(
        [&] {
          const HistoryAppendResult result = appendHistoryLine(target, kHeader, kLine, kNoCap);
          std::fputs(result.why.c_str(), stdout);
          return result.saved ? 1 : 0;
        },
        out);
    EXPECT_EQ(saved, 0) << c.what;
    EXPECT_EQ(readText(out), c.why) << c.what;
    fs::remove(out);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(treeOf(dir), before) << c.what;
  }
}

// A small filesystem of root's, filled up: the history is as it was, with
// no part of the line on its end.
TEST_F(HistoryAppendTest, AFullDiskGivesTheReasonAndLeavesNoPartOfTheLine) {
  if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
    GTEST_SKIP() << "cannot mount a small filesystem here: " << std::strerror(errno);
  }
  mounted = true;
  constexpr std::size_t kPage = 4096;
  struct Case {
    const char* what;
    std::string before;
    std::string line;
    const char* why;
  };
  // A whole page needs a new one for any byte more; a few bytes leave room
  // in their page for part of a long line.
  const std::string fullPage =
      std::string(kHeader) + "\n" + std::string(kPage - std::strlen(kHeader) - 2, 'A') + "\n";
  const Case cases[] = {
      {"no room at all", fullPage, kLine, "No space left on device"},
      {"room for part of the line", "ended,score\nA,1\n", std::string(3 * kPage, 'L') + "\n",
       "no room on the disk for the whole line"},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "filler");
    writeText(path, c.before);
    {
      std::ofstream filler(dir / "filler", std::ios::binary);
      const std::string block(kPage, 'F');
      while (filler.write(block.data(), kPage) && filler.flush()) {
      }
    }
    const HistoryAppendResult result = appendHistoryLine(path, kHeader, c.line, kNoCap);
    EXPECT_FALSE(result.saved) << c.what;
    EXPECT_EQ(result.why, c.why) << c.what;
    EXPECT_EQ(readText(path), c.before) << c.what;
  }
}

TEST_F(HistoryAppendTest, PastTheCapOnlyTheLastGamesStay) {
  struct Case {
    const char* what;
    const char* before;
    bool throughLink;  // history.csv links to shared/history.csv
    std::vector<std::string> appended;
    std::size_t maxGames;
    const char* after;
  };
  const Case cases[] = {
      {"seven games with room for five",
       "ended,score\n",
       false,
       {"1\n", "2\n", "3\n", "4\n", "5\n", "6\n", "7\n"},
       5,
       "ended,score\n3\n4\n5\n6\n7\n"},
      {"through a link",
       "ended,score\n",
       true,
       {"1\n", "2\n", "3\n", "4\n", "5\n", "6\n", "7\n"},
       5,
       "ended,score\n3\n4\n5\n6\n7\n"},
      {"empty lines are no games and go",
       "ended,score\nA\n\n\nB\n",
       false,
       {"C\n"},
       2,
       "ended,score\nB\nC\n"},
      {"at the cap with empty lines between",
       "ended,score\nA\n\nB\n",
       false,
       {"C\n"},
       3,
       "ended,score\nA\n\nB\nC\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir / "shared");
    const fs::path real = c.throughLink ? dir / "shared" / "history.csv" : fs::path(path);
    writeText(real, c.before);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    if (c.throughLink) fs::create_symlink("shared/history.csv", path);
    for (const std::string& line : c.appended) {
      const HistoryAppendResult result = appendHistoryLine(path, kHeader, line, c.maxGames);
      ASSERT_TRUE(result.saved) << c.what << ": " << result.why;
    }
    EXPECT_EQ(readText(real), c.after) << c.what;
    EXPECT_EQ(fs::is_symlink(path), c.throughLink) << c.what;
    EXPECT_EQ(modeOf(real), 0600u) << c.what << ": the trim lost the file's mode";
    EXPECT_FALSE(fs::exists(dir / "history.csv.tmp")) << c.what;
    EXPECT_FALSE(fs::exists(dir / "shared" / "history.csv.tmp")) << c.what;
  }
}

// A history grown far past what any cap keeps, by hand or by another
// program, is not read whole: its tail is kept, from the first line that
// starts in it, and the line cut through goes.
TEST_F(HistoryAppendTest, AHugeHistoryKeepsOnlyWholeLinesOfItsTail) {
  constexpr int kOldGames = 20000;
  const std::string padding(2000, 'p');  // 40 MB in all
  {
    std::ofstream out(path, std::ios::binary);
    out << kHeader << "\n";
    for (int game = 0; game < kOldGames; ++game) out << game << padding << "\n";
  }
  const HistoryAppendResult result = appendHistoryLine(path, kHeader, "new\n", kNoCap);
  ASSERT_TRUE(result.saved) << result.why;
  const std::string text = readText(path);
  std::istringstream lines(text);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, kHeader);
  ASSERT_TRUE(std::getline(lines, line));
  int game = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "%d", &game), 1) << line.substr(0, 40);
  EXPECT_GT(game, 0) << "the head of the history was kept";
  for (; game < kOldGames; ++game) {
    ASSERT_EQ(line, std::to_string(game) + padding) << "a kept line is not whole";
    ASSERT_TRUE(std::getline(lines, line));
  }
  EXPECT_EQ(line, "new");
  EXPECT_FALSE(std::getline(lines, line));
}

// Copies of the game as processes of their own, each ending its games as
// fast as it can.
namespace {

constexpr int kCopies = 4;
// Long enough that a line written in parts, or two lines mixed, would show.
constexpr std::size_t kPadding = 300;

std::string gameLine(int copy, int game) {
  return "copy " + std::to_string(copy) + " game " + std::to_string(game) + " " +
         std::string(kPadding, static_cast<char>('a' + copy)) + "\n";
}

struct Game {
  int copy = -1;
  int game = -1;
};

// The games in text, or false when any line but an unfinished last one is
// not one of the copies' own lines whole. finished: no unfinished line allowed.
// An empty line is passed over, as readers do: a copy that waited the lock
// out may see another's line half on the disk and end it before its own.
bool gamesIn(const std::string& text, bool finished, std::vector<Game>& games) {
  const std::string header = std::string(kHeader) + "\n";
  if (text.compare(0, header.size(), header) != 0) return false;
  std::size_t start = header.size();
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) return !finished;
    const std::string line = text.substr(start, end + 1 - start);
    start = end + 1;
    if (line == "\n") continue;
    Game g;
    if (std::sscanf(line.c_str(), "copy %d game %d ", &g.copy, &g.game) != 2 || g.copy < 0 ||
        g.copy >= kCopies || g.game < 0 || line != gameLine(g.copy, g.game)) {
      return false;
    }
    games.push_back(g);
  }
  return true;
}

// Starts the copies together; each exits 0 when every append was saved.
std::vector<pid_t> startCopies(const std::string& path, int games, std::size_t maxGames) {
  int start[2];
  if (::pipe(start) != 0) return {};
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(start[1]);
      char go = 0;
      if (::read(start[0], &go, 1) < 0) ::_exit(3);
      for (int game = 0; game < games; ++game) {
        if (!appendHistoryLine(path, kHeader, gameLine(copy, game), maxGames).saved) ::_exit(4);
      }
      ::_exit(0);
    }
    copies.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);  // all copies go at once
  return copies;
}

bool stillRunning(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

bool allSaved(const std::vector<pid_t>& copies) {
  bool saved = copies.size() == static_cast<std::size_t>(kCopies);
  for (const pid_t pid : copies) {
    int status = 0;
    saved =
        ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && saved;
  }
  return saved;
}

}  // namespace

TEST_F(HistoryAppendTest, CopiesAppendingAtOnceLoseNoLineAndTearNone) {
  constexpr int kGames = 200;
  ASSERT_TRUE(allSaved(startCopies(path, kGames, kNoCap)));
  std::vector<Game> games;
  ASSERT_TRUE(gamesIn(readText(path), true, games)) << "a torn or mixed line";
  EXPECT_EQ(games.size(), static_cast<std::size_t>(kCopies * kGames));
  std::set<std::pair<int, int>> distinct;
  for (const Game& g : games) distinct.insert({g.copy, g.game});
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kCopies * kGames)) << "a line twice";
}

// While they append and trim, every read sees the header and whole lines;
// at the end the history holds exactly the cap, each copy's games in the
// order it played them.
TEST_F(HistoryAppendTest, CopiesTrimmingAtOnceKeepTheHistoryWholeAndAtTheCap) {
  constexpr int kGames = 50;
  constexpr std::size_t kCap = 10;
  const std::vector<pid_t> copies = startCopies(path, kGames, kCap);
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(kCopies));
  int reads = 0;
  for (int running = kCopies; running > 0;) {
    std::vector<Game> seen;
    const std::string text = readText(path);
    if (!text.empty()) {
      ASSERT_TRUE(gamesIn(text, false, seen)) << "read while appending: [" << text << "]";
      ++reads;
    }
    running = 0;
    for (const pid_t pid : copies) running += stillRunning(pid) ? 1 : 0;
  }
  ASSERT_TRUE(allSaved(copies));
  std::vector<Game> games;
  ASSERT_TRUE(gamesIn(readText(path), true, games)) << "a torn or mixed line";
  EXPECT_EQ(games.size(), kCap);
  std::map<int, int> lastGameOf;
  for (const Game& g : games) {
    const auto last = lastGameOf.find(g.copy);
    if (last != lastGameOf.end()) {
      EXPECT_GT(g.game, last->second) << "copy " << g.copy;
    }
    lastGameOf[g.copy] = g.game;
  }
  EXPECT_FALSE(fs::exists(dir / "history.csv.tmp"));
  EXPECT_GT(reads, 0);
}

// A holder stopped inside its trim, past the lock's patience: the copy that
// waited it out appends without the lock, and the holder, resumed, must not
// rename its trimmed copy over that line. Caught the moment the holder's
// temporary file appears, between its read and its rename.
TEST_F(HistoryAppendTest, AHolderStalledInItsTrimLosesNoLineOfTheCopyThatWaitedItOut) {
  constexpr std::size_t kCap = 1000;
  constexpr std::size_t kLineBytes = 20000;  // the trim's write takes long enough to be caught
  std::string history = std::string(kHeader) + "\n";
  for (std::size_t i = 0; i < kCap; ++i) {
    history += std::to_string(i) + "," + std::string(kLineBytes, 'x') + "\n";
  }
  const std::string late = "the line of the copy that waited,1\n";
  bool caught = false;
  for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
    writeText(path, history);
    const pid_t holder = ::fork();
    if (holder == 0) {
      ::_exit(appendHistoryLine(path, kHeader, "over the cap,2\n", kCap).saved ? 0 : 1);
    }
    const std::string temporary = path + ".tmp";
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(temporary) && stillRunning(holder) &&
           std::chrono::steady_clock::now() < giveUpAt) {
    }
    caught = ::kill(holder, SIGSTOP) == 0 && fs::exists(temporary);
    if (caught) {
      const pid_t waiter = ::fork();
      if (waiter == 0) ::_exit(appendHistoryLine(path, kHeader, late, kCap).saved ? 0 : 1);
      int status = 0;
      ASSERT_EQ(::waitpid(waiter, &status, 0), waiter);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the late line not saved";
    }
    ::kill(holder, SIGCONT);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  if (!caught) GTEST_SKIP() << "the holder's trim was never caught between its read and rename";
  const std::string after = readText(path);
  EXPECT_NE(after.find(late), std::string::npos) << "the late line was lost";
  EXPECT_NE(after.find("over the cap,2\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}
