// Where a player's high.txt may live, and a new record saved there by a real
// game played as an ordinary user.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "GameHarness.h"
#include "OrdinaryPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWords = "#ANIMALS\nCAT\n";
constexpr const char* kOldRecord = "100\nOLD";
constexpr const char* kNewRecord = "150\nABC";
constexpr const char* kSaveError = "Error opening high score file high.txt ";

// A game in the working folder that beats 100 with 150, enters ABC as the
// initials and is left with Escape. Its exit status, as the game's would be.
int playARecordGame() {
  GameHarness h;
  // 100 here and 101 in play() differ from the 0 and 1 the tests expect of a game, so a broken
  // setup is not mistaken for a result.
  if (h.startUp() != 0) return 100;
  h.tapHeld(kScancodeRight);
  h.game.scoreTally.addWord(150);
  TextBlock& landed = h.addWord("CAT", 40, 50);
  landed.moving = false;
  // A false return means the game has ended itself, as it does after a failed save, and its status
  // is passed on.
  if (!h.frame()) return h.game.exitStatus;
  h.game.typedText = "ABC";
  pushKeyRelease('\r');
  if (!h.frame()) return h.game.exitStatus;
  h.host.keys[kScancodeEscape] = 1;
  while (h.frame()) {
  }
  return h.game.exitStatus;
}

mode_t modeOf(const fs::path& path) {
  struct stat s {};
  ::stat(path.c_str(), &s);
  // Keeps the permission, set-id and sticky bits and drops the file type.
  return s.st_mode & 07777;
}

// Fills the filesystem holding dir until it has no room left.
void fillUp(const fs::path& dir) {
  std::ofstream filler(dir / "filler", std::ios::binary);
  const std::string block(4096, 'F');
  // The stream buffers its output, so each block is flushed to make a full disk show at once and
  // stop the loop.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

class SaveLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs that share the temporary folder apart.
    root =
        fs::temp_directory_path() / ("vortle-save-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    game = root / "game";
    // Clears anything left under the same name. It uses both paths, so they must be set first.
    TearDown();
    fs::create_directories(game);
    writeGameFiles(game, kWords, kOldRecord);
    // Comes after the files are written. Tests that add folders or mount over this one hand them
    // over again.
    giveToPlayer(root);
  }
  void TearDown() override {
    // The mount has to go before the folder can be removed. MNT_DETACH lets it go even while
    // something still uses it.
    if (mounted) ::umount2(game.c_str(), MNT_DETACH);
    mounted = false;
    std::error_code ignored;
    // Some tests take write permission off the folder, and its entries could not be deleted by its
    // owner without it. Errors are ignored because the folder may not exist yet.
    fs::permissions(game, fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }
  // The player's game in its folder, its standard output kept.
  int play() {
    return runAsPlayer(
        [this] {
          if (::chdir(game.c_str()) != 0) return 101;
          return playARecordGame();
        },
        root / "stdout.txt");
  }
  std::string printed() { return readText(root / "stdout.txt"); }

  fs::path root;
  fs::path game;  // the working folder: root/game
  bool mounted = false;
};

TEST_F(SaveLocationTest, AWritableFolder) {
  EXPECT_EQ(play(), 0);
  EXPECT_EQ(readText(game / "high.txt"), kNewRecord);
  EXPECT_FALSE(fs::exists(game / "high.txt.tmp"));
}

TEST_F(SaveLocationTest, AReadOnlyFolderHoldingAWritableFile) {
  // Mode 0555 prevents creating or renaming files in the folder, so the save can only succeed by
  // writing into the existing high.txt.
  fs::permissions(game, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  EXPECT_EQ(play(), 0) << printed();
  EXPECT_EQ(readText(game / "high.txt"), kNewRecord);
  EXPECT_EQ(printed(), "");
}

TEST_F(SaveLocationTest, ASymbolicLinkIntoAnotherFolder) {
  const fs::path synced = root / "synced";
  fs::create_directories(synced);
  fs::rename(game / "high.txt", synced / "high.txt");
  // A relative target is resolved from the folder holding the link, so this leads from root/game
  // to root/synced.
  fs::create_symlink("../synced/high.txt", game / "high.txt");
  // The synced folder was made after SetUp handed over the tree.
  giveToPlayer(root);
  EXPECT_EQ(play(), 0) << printed();
  EXPECT_TRUE(fs::is_symlink(game / "high.txt")) << "the link was replaced by a file";
  EXPECT_EQ(readText(synced / "high.txt"), kNewRecord);
  EXPECT_FALSE(fs::exists(synced / "high.txt.tmp"));
  EXPECT_FALSE(fs::exists(game / "high.txt.tmp"));
}

TEST_F(SaveLocationTest, AFileOfMode0600KeepsItsMode) {
  fs::permissions(game / "high.txt", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(play(), 0) << printed();
  EXPECT_EQ(readText(game / "high.txt"), kNewRecord);
  EXPECT_EQ(modeOf(game / "high.txt"), 0600u);
}

TEST_F(SaveLocationTest, NeitherFolderNorFileWritableEndsWithTheMessage) {
  // With the file at 0444 and the folder at 0500, the player can neither write into the file nor
  // put a new one in its place.
  fs::permissions(game / "high.txt",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(game, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(play(), 1);
  EXPECT_EQ(printed(), kSaveError);
  fs::permissions(game, fs::perms::owner_all);
  EXPECT_EQ(readText(game / "high.txt"), kOldRecord);
}

TEST_F(SaveLocationTest, AFullFilesystemFailsAndKeepsTheOldFileWhole) {
  // Empties the folder that SetUp filled before it becomes the mount point.
  fs::remove_all(game);
  fs::create_directories(game);
  if (::mount("tmpfs", game.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0) {
    GTEST_SKIP() << "cannot mount a small filesystem here: " << std::strerror(errno);
  }
  mounted = true;
  writeGameFiles(game, kWords, kOldRecord);
  ASSERT_EQ(readText(game / "high.txt"), kOldRecord) << "the small filesystem is too small";
  // The old record must be in place before the space runs out, since it is what has to survive.
  fillUp(game);
  // The mounted filesystem has its own top folder, which hides the one handed over in SetUp.
  giveToPlayer(game);
  EXPECT_EQ(play(), 1);
  EXPECT_EQ(printed(), kSaveError);
  EXPECT_EQ(readText(game / "high.txt"), kOldRecord);
  EXPECT_FALSE(fs::exists(game / "high.txt.tmp"));
}

}  // namespace
