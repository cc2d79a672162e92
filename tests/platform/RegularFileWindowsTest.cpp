// Windows' reads of the files the game is given by name, under wine: a
// device or a folder is refused without reading, a large file read by its ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchFiles.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

TEST(RegularFileWindows, OnlyARegularFileIsReadAndNeverPastTheCap) {
  ScratchDir dir("regular");
  EXPECT_EQ(readRegularFile("NUL", 100).outcome, RegularFileRead::Outcome::notAFile);
  EXPECT_EQ(readRegularFile(dir.path.string(), 100).outcome, RegularFileRead::Outcome::notAFile);
  EXPECT_EQ(readRegularFile((dir.path / "none.csv").string(), 100).outcome,
            RegularFileRead::Outcome::missing);
  const fs::path file = dir.path / "history.csv";
  writeText(file, "header\n0123456789abcdef");
  const RegularFileRead whole = readRegularFile(file.string(), 100);
  EXPECT_EQ(whole.outcome, RegularFileRead::Outcome::read);
  EXPECT_EQ(whole.bytes, "header\n0123456789abcdef");
  EXPECT_FALSE(whole.cut);
  const RegularFileRead ends = readRegularFileEnds(file.string(), 7, 12);
  EXPECT_TRUE(ends.cut);
  EXPECT_EQ(ends.bytes, "header\nbcdef");
}
