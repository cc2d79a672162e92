// Windows' record file under wine: a file held open by another program, its
// attributes, and the record's lock.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ScratchFiles.h"
#include "platform/RecordFile.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Another program holds high.txt open without sharing it, for a moment or for
// good: a moment is waited out and the record saved; for good, the save gives
// up, leaving the old record whole and no temporary file.
TEST(RecordFileWindows, WaitsBrieflyForAFileAnotherProgramHoldsOpen) {
  struct Case {
    const char* what;
    int heldMs;  // -1: held until the save has returned
    bool saved;
  } cases[] = {{"held a moment", 200, true}, {"held throughout", -1, false}};
  for (const Case& c : cases) {
    ScratchDir dir("held");
    const fs::path path = dir.path / "high.txt";
    ASSERT_TRUE(writeHighScoreFile(path.string(), "10\nOLD"));
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
    std::thread release;
    if (c.heldMs >= 0) {
      release = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
        CloseHandle(held);
      });
    }
    EXPECT_EQ(writeHighScoreFile(path.string(), "20\nNEW"), c.saved) << c.what;
    if (release.joinable()) release.join();
    if (c.heldMs < 0) CloseHandle(held);
    EXPECT_EQ(slurp(path), c.saved ? "20\nNEW" : "10\nOLD") << c.what;
    EXPECT_FALSE(fs::exists(dir.path / "high.txt.tmp")) << c.what;
  }
}

// A hidden or read-only record keeps its attributes across a save, and a
// read-only one is still saved, as on Linux, where the folder decides.
TEST(RecordFileWindows, KeepsTheFilesAttributes) {
  const DWORD kept[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_READONLY,
                        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY};
  for (const DWORD attributes : kept) {
    ScratchDir dir("attributes");
    const fs::path path = dir.path / "high.txt";
    ASSERT_TRUE(writeHighScoreFile(path.string(), "1\n"));
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
    EXPECT_TRUE(writeHighScoreFile(path.string(), "2\nAB")) << attributes;
    EXPECT_EQ(slurp(path), "2\nAB") << attributes;
    const DWORD seen = GetFileAttributesW(path.c_str());
    EXPECT_EQ(seen & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), attributes);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// While one copy holds the record's lock, another waits, then goes on
// without it; once the first lets go, the next takes it at once.
TEST(RecordFileWindows, TheLockKeepsOutAnotherCopyUntilReleased) {
  ScratchDir dir("lock");
  const std::string path = (dir.path / "high.txt").string();
  {
    const RecordLock first(path);
    ASSERT_TRUE(first.held);
    const auto started = std::chrono::steady_clock::now();
    const RecordLock second(path);
    EXPECT_FALSE(second.held);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
  }
  const RecordLock third(path);
  EXPECT_TRUE(third.held);
  EXPECT_TRUE(fs::exists(dir.path / "high.txt.lock"));
}
