// The crash-safe save of high.txt and the lock that two copies of the game share.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OrdinaryPlayer.h"
#include "platform/RecordFile.h"

namespace fs = std::filesystem;

// Each test works in its own empty folder, named from the process id and the test's name, so runs
// side by side cannot meet in it.
class HighScoreSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vortle-high-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Some tests take write permission from the folder; an ordinary user could not delete its
    // entries until that is given back.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
};

TEST_F(HighScoreSave, SecondSaveReplacesTheFirstAndLeavesNoTemporary) {
  const std::string path = (dir / "high.txt").string();
  ASSERT_TRUE(writeHighScoreFile(path, "1000\nLONGER"));
  // The second text is shorter on purpose: written over the first without cutting it off, it would
  // leave "ONGER" at the end.
  ASSERT_TRUE(writeHighScoreFile(path, "300\nXY"));
  EXPECT_EQ(slurp(path), "300\nXY");
  // One entry means high.txt alone; a temporary left behind would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(HighScoreSave, FailsWithoutTouchingTheOldRecordWhenNeitherFolderNorFileIsWritable) {
  const std::string path = (dir / "high.txt").string();
  ASSERT_TRUE(writeHighScoreFile(path, "10\nOLD"));
  giveToPlayer(dir);
  fs::permissions(path, fs::perms::owner_read);
  // Both must refuse: the last test here shows that a save still succeeds when only the folder is
  // closed to writing.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const int saved =
      runAsPlayer([&] { return writeHighScoreFile(path, "20\n") ? 1 : 0; }, "/dev/null");
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(slurp(path), "10\nOLD");
}

TEST_F(HighScoreSave, AFolderStandingWhereTheFileShouldBeFails) {
  fs::create_directories(dir / "high.txt" / "inside");
  EXPECT_FALSE(writeHighScoreFile((dir / "high.txt").string(), "5\n"));
  EXPECT_TRUE(fs::is_directory(dir / "high.txt"));
  EXPECT_FALSE(fs::exists(dir / "high.txt.tmp"));
}

TEST_F(HighScoreSave, ALinkedRecordIsLockedBesideTheFileItLeadsTo) {
  fs::create_directories(dir / "shared");
  { std::ofstream(dir / "shared" / "high.txt") << "5\n"; }
  fs::create_symlink(dir / "shared" / "high.txt", dir / "high.txt");
  // The lock follows the link, so copies that reach one record by different paths compete for the
  // same lock file.
  const RecordLock lock((dir / "high.txt").string());
  EXPECT_TRUE(lock.held);
  EXPECT_TRUE(fs::exists(dir / "shared" / "high.txt.lock"));
  EXPECT_FALSE(fs::exists(dir / "high.txt.lock"));
}

// A second holder, in another process, gets the lock only once the first lets go.
TEST_F(HighScoreSave, TheLockKeepsOutAnotherProcessUntilReleased) {
  const std::string path = (dir / "high.txt").string();
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(held[0]);
    // _exit runs no destructors, so this lock ends when the system closes the child's descriptors,
    // about 0.3 s after it was taken.
    const RecordLock lock(path);
    const char taken = lock.held ? 'y' : 'n';
    if (::write(held[1], &taken, 1) != 1) ::_exit(3);
    ::usleep(300 * 1000);
    ::_exit(0);
  }
  ::close(held[1]);
  char taken = 0;
  // This read blocks until the child has tried for the lock, so the probe below cannot run too
  // early.
  ASSERT_EQ(::read(held[0], &taken, 1), 1);
  ::close(held[0]);
  ASSERT_EQ(taken, 'y');
  // While the child holds it, a descriptor of our own cannot take it.
  const int probe = ::open((path + ".lock").c_str(), O_RDONLY);
  ASSERT_GE(probe, 0);
  // LOCK_NB makes the refusal come back at once as -1 instead of waiting for the child.
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), -1);
  {
    const RecordLock lock(path);  // waits out the child's 0.3 s
    EXPECT_TRUE(lock.held);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // An exit code of 3 would mean that the child could not send its byte.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::close(probe);
}

TEST_F(HighScoreSave, AFolderWithNoRoomForTheLockFileLocksNothingAndStillSaves) {
  const std::string path = (dir / "high.txt").string();
  ASSERT_TRUE(writeHighScoreFile(path, "10\n"));
  giveToPlayer(dir);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const int outcome = runAsPlayer(
      [&] {
        const RecordLock lock(path);
        // 2 keeps a lock that was wrongly taken apart from a failed save, 0; only 1 means no lock
        // and a saved record.
        if (lock.held) return 2;
        return writeHighScoreFile(path, "20\nABC") ? 1 : 0;
      },
      "/dev/null");
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(slurp(path), "20\nABC");
  EXPECT_FALSE(fs::exists(dir / "high.txt.lock"));
}
