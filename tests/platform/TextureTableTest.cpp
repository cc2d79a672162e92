/*
 * Checks the table that leads from a block colour or character to its texture, and the lookups
 * made in it. One list of keys and pictures serves as the expected content: tests write those
 * pictures, or leave them out, fill a table and compare it with the recorded uploads and the
 * captured error output. The upload record is shared by the tests and must be emptied before each.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "platform/TextureTable.h"

namespace {

// Every key with its picture, in the order the table is filled.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"red", "images/red_block.tga"},
    {"blue", "images/blue_block.tga"},
    {"green", "images/green_block.tga"},
    {"yellow", "images/yellow_block.tga"},
    {"purple", "images/purple_block.tga"},
    {"white", "images/white_block.tga"},
    {"orange", "images/orange_block.tga"},
    {"0", "images/num0.tga"},
    {"1", "images/num1.tga"},
    {"2", "images/num2.tga"},
    {"3", "images/num3.tga"},
    {"4", "images/num4.tga"},
    {"5", "images/num5.tga"},
    {"6", "images/num6.tga"},
    {"7", "images/num7.tga"},
    {"8", "images/num8.tga"},
    {"9", "images/num9.tga"},
    {"A", "images/a.tga"},
    {"B", "images/b.tga"},
    {"C", "images/c.tga"},
    {"D", "images/d.tga"},
    {"E", "images/e.tga"},
    {"F", "images/f.tga"},
    {"G", "images/g.tga"},
    {"H", "images/h.tga"},
    {"I", "images/i.tga"},
    {"J", "images/j.tga"},
    {"K", "images/k.tga"},
    {"L", "images/l.tga"},
    {"M", "images/m.tga"},
    {"N", "images/n.tga"},
    {"O", "images/o.tga"},
    {"P", "images/p.tga"},
    {"Q", "images/q.tga"},
    {"R", "images/r.tga"},
    {"S", "images/s.tga"},
    {"T", "images/t.tga"},
    {"U", "images/u.tga"},
    {"V", "images/v.tga"},
    {"W", "images/w.tga"},
    {"X", "images/x.tga"},
    {"Y", "images/y.tga"},
    {"Z", "images/z.tga"},
    {"$", "images/dollarsign.tga"},
    {"!", "images/exclamation.tga"},
    {"#", "images/hashtag.tga"},
    {"-", "images/minussign.tga"},
    {"+", "images/plussign.tga"},
    {"%", "images/percentsign.tga"},
    {"=", "images/equal.tga"},
    {"?", "images/question.tga"},
    {"", "images/space.tga"},
    {".", "images/period.tga"},
};

// Runs each test in a fresh empty working directory, since the table loads
// its pictures by relative path.
class TextureTableTest : public testing::Test {
 protected:
  // The tests match uploads by position from 0, so one left by an earlier test would shift them
  // all.
  void SetUp() override { drawRecord().reset(); }

  // Picture i is i + 1 pixels wide, so an upload tells which file it came from.
  void writeAllPictures() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
      writeTga(kEntries[i].second, static_cast<int>(i + 1), 1);
    }
  }

  ScratchDir dir_{"table"};
};

}  // namespace

TEST_F(TextureTableTest, FillLoadsEveryPictureInOrderUnderItsKey) {
  writeAllPictures();
  TextureTable table;
  testing::internal::CaptureStderr();
  fillTextureTable(table);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // Must hold before the loop, which reads uploads[i] for each entry.
  ASSERT_EQ(drawRecord().uploads.size(), kEntries.size());
  // Equal sizes also show that no two entries share a key. This comes before the loop because
  // looking up an absent key with [] would add it.
  EXPECT_EQ(table.size(), kEntries.size());
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const UploadedTexture& upload = drawRecord().uploads[i];
    // For example "red", entry 0, must be 1 pixel wide, and ".", entry 52, must be 53.
    EXPECT_EQ(upload.width, std::int32_t(i + 1)) << kEntries[i].second << " loaded out of order";
    EXPECT_EQ(table[kEntries[i].first], upload.id) << "key \"" << kEntries[i].first << "\"";
  }
}

TEST_F(TextureTableTest, MissingPicturesAreReportedInOrderAndStayZero) {
  TextureTable table;
  testing::internal::CaptureStderr();
  fillTextureTable(table);
  std::string expected;
  for (const auto& entry : kEntries) {
    // One message for each entry, in list order: a picture that fails to load does not stop the
    // ones after it.
    expected += "File: " + entry.second + " -- Could not open for reading.\n";
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  // A failed picture still gets its key, with texture 0, so looking it up later does not grow the
  // table.
  EXPECT_EQ(table.size(), kEntries.size());
  for (const auto& [key, texture] : table) EXPECT_EQ(texture, 0u) << "key \"" << key << "\"";
}

// Each drawing object keeps its own copy, so a miss only grows that copy.
TEST_F(TextureTableTest, MissingKeyIsAddedWithZeroToThatCopyOnly) {
  writeAllPictures();
  TextureTable master;
  fillTextureTable(master);
  TextureTable copy = master;

  // Keys are case-sensitive and the list has only capitals, so "a" is a miss: it gives 0 and takes
  // the copy from 53 entries to 54.
  EXPECT_EQ(lookup(copy, "a"), 0u);
  EXPECT_EQ(copy.size(), 54u);
  EXPECT_EQ(copy.count("a"), 1u);
  EXPECT_EQ(master.size(), 53u);
  EXPECT_EQ(lookup(copy, "a"), 0u) << "a second miss adds nothing";
  EXPECT_EQ(copy.size(), 54u);
  // A key that is present gives the same texture id as in the master, since copying a table loads
  // no picture again.
  EXPECT_EQ(lookup(copy, "A"), master.at("A"));
  EXPECT_NE(lookup(copy, "A"), 0u);
}

// The empty string is the key of images/space.tga. A small 'a' is not turned into a capital, so it
// goes on to miss in the table.
TEST(GlyphKey, WhitespaceIsTheSpaceTileAndEverythingElseItself) {
  const std::pair<char, std::string> cases[] = {
      {' ', ""},  {'\t', ""}, {'\n', ""}, {'\v', ""}, {'\f', ""}, {'\r', ""},
      {'-', "-"}, {'A', "A"}, {'a', "a"}, {'0', "0"}, {'.', "."}, {'?', "?"},
  };
  for (const auto& [c, key] : cases) EXPECT_EQ(glyphKey(c), key) << "char code " << int(c);
}
