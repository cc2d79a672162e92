// Reads of the files the game is given by name: a pipe, a device or a folder
// is refused at once, a large file read by its ends and never past the cap.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchFiles.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileIsReadAndNeverPastTheCap) {
  ScratchDir dir("regular");
  const fs::path pipe = dir.path / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.path / "zero");
  struct Case {
    std::string path;
    RegularFileRead::Outcome outcome;
    std::string why;
  };
  const Case refused[] = {
      {pipe.string(), RegularFileRead::Outcome::notAFile, "it is a pipe"},
      {(dir.path / "zero").string(), RegularFileRead::Outcome::notAFile, "it is a device"},
      {"/dev/urandom", RegularFileRead::Outcome::notAFile, "it is a device"},
      {dir.path.string(), RegularFileRead::Outcome::notAFile, "it is a folder"},
      {(dir.path / "none").string(), RegularFileRead::Outcome::missing, ""},
  };
  for (const Case& c : refused) {
    // A pipe opened for reading would wait here for a writer that never comes.
    const auto started = std::chrono::steady_clock::now();
    const RegularFileRead read = readRegularFile(c.path, 1 << 20);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.path;
    EXPECT_EQ(read.outcome, c.outcome) << c.path;
    EXPECT_EQ(read.why, c.why) << c.path;
    EXPECT_TRUE(read.bytes.empty()) << c.path;
  }
  const fs::path file = dir.path / "history.csv";
  writeText(file, "header\n0123456789abcdef");
  const RegularFileRead whole = readRegularFile(file.string(), 100);
  EXPECT_EQ(whole.outcome, RegularFileRead::Outcome::read);
  EXPECT_EQ(whole.bytes, "header\n0123456789abcdef");
  EXPECT_FALSE(whole.cut);
  const RegularFileRead ends = readRegularFileEnds(file.string(), 7, 12);
  EXPECT_TRUE(ends.cut);
  EXPECT_EQ(ends.size, 23u);
  EXPECT_EQ(ends.bytes, "header\nbcdef");
}
