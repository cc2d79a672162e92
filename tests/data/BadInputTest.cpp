// Broken and hostile files in the game's working folder. For each: the
// message the game defines (or the clean choice where it leaves one open), a
// start-up that goes on where it should, a game that still plays through every
// word category, and a "high.txt" that is never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/WordList.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWords =
    "#ANIMALS\nCAT\n#PLACES\nPARIS\n#THINGS\nLAMP\n#TRANSPORTATION\nBUS\n#MUSIC\nDRUM\n"
    "#ANIME\nMECHA\n";
constexpr const char* kHighScore = "7\nABC";
constexpr std::size_t kHugeFileBytes = 100u << 20;

// Window pixels of the Options button and of each category's row in its panel.
constexpr std::int32_t kOptionsX = 600, kOptionsY = 240, kCategoryX = 756;
const std::vector<std::pair<std::string, std::int32_t>> kCategoryRows = {
    {"default", 294},        {"animals", 320}, {"places", 347}, {"things", 372},
    {"transportation", 398}, {"music", 424},   {"anime", 448}};
// Longer than the spawner ever waits for its next word.
constexpr std::uint32_t kOneSpawnMs = 6000;
// Coarse frames keep these long games quick; spawning and falling go by time.
constexpr std::uint32_t kFrameMs = 100;

struct Messages {
  int status;
  std::string out;
  std::string err;
};

Messages startUpCapturing(GameHarness& h) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = h.startUp();
  std::string out = testing::internal::GetCapturedStdout();
  return {status, out, testing::internal::GetCapturedStderr()};
}

bool isHeader(const std::string& line) {
  for (const char* header :
       {"#ANIMALS", "#PLACES", "#THINGS", "#TRANSPORTATION", "#MUSIC", "#ANIME"}) {
    if (line == header) return true;
  }
  return false;
}

// Runs frames for ms of game time, keeping the draw record short: a game that
// draws what it should not (millions of tiles) still shows in its length.
void playFor(GameHarness& h, std::uint32_t ms) {
  const std::uint32_t end = h.host.now + ms;
  while (h.host.now < end) {
    drawRecord().clearCalls();
    h.frame();
  }
}

// Plays until the next word falls (true), or for ms without one (false).
bool playUntilSpawn(GameHarness& h, std::uint32_t ms) {
  const std::int32_t before = h.game.gameState.wordCount;
  const std::uint32_t end = h.host.now + ms;
  while (h.host.now < end) {
    drawRecord().clearCalls();
    h.frame();
    if (h.game.gameState.wordCount != before) return true;
  }
  return false;
}

// Blows up the falling word with the special word, so the pile never ends
// the game, and lets the explosion play.
void blowUpNewestWord(GameHarness& h) {
  // A blank line falls as an empty word, which the empty typed text matches
  // in the frame it spawns: nothing is left to blow up.
  if (h.game.gameState.lastWord.empty()) return;
  h.type("VORTLE");
  EXPECT_EQ(h.game.typedText, "") << "the special word found no falling word";
  playFor(h, 300);
}

GameHarness& coarse(GameHarness& h) {
  h.frameMs = kFrameMs;
  return h;
}

// A new game, then each category chosen in turn in the Options panel; under
// each, the next word that falls is handed to check(category, word), or
// check(category, nothing) when none fell in time.
void playEveryCategory(GameHarness& h,
                       const std::function<void(const std::string&, const std::string*)>& check) {
  h.tapHeld(kScancodeRight);
  for (const auto& [category, rowY] : kCategoryRows) {
    pushLeftClick(kOptionsX, kOptionsY);
    h.frame();
    pushLeftClick(kCategoryX, rowY);
    h.frame();
    pushLeftClick(kOptionsX, kOptionsY);
    h.frame();
    EXPECT_EQ(h.game.gameState.category, category);
    if (!playUntilSpawn(h, kOneSpawnMs)) {
      check(category, nullptr);
      continue;
    }
    check(category, &h.game.gameState.lastWord);
    blowUpNewestWord(h);
  }
  EXPECT_FALSE(h.game.gameOver);
}

// A word list, and what each category may then spawn. An empty pool (none of
// the list's lines are words) means nothing may fall at all.
struct WordFileCase {
  const char* name;
  std::function<std::string()> content;
  std::map<std::string, std::set<std::string>> pools;  // by category; missing: every word
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const WordFileCase& c, std::ostream* out) {
  *out << c.name;
}

std::set<std::string> everyWord(const std::string& content) {
  std::istringstream in(content);
  WordList list;
  list.readWordList(in);
  std::set<std::string> words;
  for (const std::string& line : list.lines) {
    if (!isHeader(line)) words.insert(line);
  }
  return words;
}

std::string binaryWords() {
  std::mt19937 random(20240607);
  std::string bytes(64 * 1024, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

// One line of 100 MB: a word far longer than the window, the score or an int.
std::string hugeOneLine() {
  return std::string(kHugeFileBytes, 'W');
}

// 100 MB of ordinary lines under the six headers.
std::string hugeManyLines() {
  std::string text;
  text.reserve(kHugeFileBytes + 4096);
  const std::string line = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVW\n";
  const char* headers[] = {"#ANIMALS\n",        "#PLACES\n", "#THINGS\n",
                           "#TRANSPORTATION\n", "#MUSIC\n",  "#ANIME\n"};
  const std::size_t linesPerCategory = kHugeFileBytes / line.size() / 6;
  for (const char* header : headers) {
    text += header;
    for (std::size_t i = 0; i < linesPerCategory; ++i) text += line;
  }
  return text;
}

class BadWordFile : public testing::TestWithParam<WordFileCase> {};

}  // namespace

// A word list that breaks the rules still starts the game without a word of
// complaint; every category spawns from its own words, from all words when it
// has none, and a list with no words at all spawns nothing and goes on.
TEST_P(BadWordFile, StartsAndEveryCategorySpawnsOnlyWhatItMay) {
  const WordFileCase& c = GetParam();
  ScratchDir dir("bad-words");
  std::set<std::string> all;
  {
    const std::string content = c.content();
    writeGameFiles(dir.path, content, kHighScore);
    all = everyWord(content);
  }
  GameHarness h;
  coarse(h);
  const Messages m = startUpCapturing(h);
  ASSERT_EQ(m.status, 0);
  EXPECT_EQ(m.out, "");
  EXPECT_EQ(m.err, "");

  playEveryCategory(h, [&](const std::string& category, const std::string* word) {
    if (!word) {
      EXPECT_TRUE(all.empty()) << category << " spawned nothing";
      return;
    }
    const auto pool = c.pools.find(category);
    const std::set<std::string>& allowed = pool == c.pools.end() ? all : pool->second;
    EXPECT_EQ(allowed.count(*word), 1u)
        << category << " spawned a word of " << word->size() << " characters that it may not";
  });
  EXPECT_EQ(h.game.gameState.wordCount, all.empty() ? 0 : 7);
  EXPECT_EQ(readText(dir.path / "high.txt"), kHighScore);
}

INSTANTIATE_TEST_SUITE_P(
    WordList, BadWordFile,
    testing::Values(
        WordFileCase{"empty", [] { return std::string(); }, {}},
        WordFileCase{
            "only_headers", [] { return std::string("#ANIMALS\n#PLACES\n#THINGS\n#MUSIC\n"); }, {}},
        WordFileCase{"header_missing",
                     [] { return std::string("#ANIMALS\nCAT\n#THINGS\nLAMP\n"); },
                     {{"animals", {"CAT"}}, {"things", {"LAMP"}}}},
        WordFileCase{"header_repeated",
                     [] { return std::string("#ANIMALS\nCAT\n#PLACES\nPARIS\n#ANIMALS\nDOG\n"); },
                     {{"animals", {"CAT", "DOG"}}, {"places", {"PARIS"}}}},
        WordFileCase{"headers_out_of_order",
                     [] { return std::string("#ANIME\nMECHA\n#PLACES\nPARIS\n#ANIMALS\nCAT\n"); },
                     {{"animals", {"CAT"}}, {"places", {"PARIS"}}, {"anime", {"MECHA"}}}},
        WordFileCase{"category_without_words",
                     [] { return std::string("#ANIMALS\n#PLACES\nPARIS\n#THINGS\n"); },
                     {{"places", {"PARIS"}}}},
        WordFileCase{"binary", binaryWords, {}}, WordFileCase{"huge_one_line", hugeOneLine, {}},
        WordFileCase{"huge_many_lines", hugeManyLines, {}}),
    [](const testing::TestParamInfo<WordFileCase>& info) { return info.param.name; });

// What the score bar shows and the game compares with, from a "high.txt" that
// holds no usable number: 0, so the next real score takes the record; the
// second line is the holder's initials whatever it holds. The file stays as it
// was until a game beats that score, and then holds the new record whole.
TEST(BadHighScoreFile, ReadsAsNothingToBeatAndIsReplacedOnlyByARecord) {
  struct Case {
    const char* name;
    std::string content;
    std::int32_t best;
    std::string initials;
  } cases[] = {
      {"empty", "", 0, ""},
      {"text", "best\nABC", 0, "ABC"},
      {"sign_only", "-\n", 0, ""},
      {"above_int32", "2147483648\nXY", 0, "XY"},
      {"below_int32", "-2147483649\nXY", 0, "XY"},
      {"twenty_digits", "99999999999999999999\n", 0, ""},
      {"binary", std::string("\xff\x00\x12\n\x80\x01", 6), 0, std::string("\x80\x01", 2)},
      {"huge_initials", "5\n" + std::string(kHugeFileBytes, 'Q'), 5,
       std::string(kHugeFileBytes, 'Q')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir("bad-high");
    writeGameFiles(dir.path, "#ANIMALS\nCAT\n", c.content);
    GameHarness h;
    coarse(h);
    const Messages m = startUpCapturing(h);
    ASSERT_EQ(m.status, 0);
    EXPECT_EQ(m.out, "");
    EXPECT_EQ(h.game.loadedHighScore, c.best);
    EXPECT_EQ(h.game.gameState.highScore, c.best);
    EXPECT_TRUE(h.game.gameState.initials == c.initials)
        << "initials of " << h.game.gameState.initials.size();

    // A game that scores nothing leaves the file alone, even once it is over.
    h.tapHeld(kScancodeRight);
    while (!h.game.gameOver) playFor(h, kOneSpawnMs);
    EXPECT_TRUE(readText(dir.path / "high.txt") == c.content);

    // CAT scores 3: a record unless the file held more, saved as the game ends.
    h.tapHeld(kScancodeRight);
    ASSERT_TRUE(playUntilSpawn(h, kOneSpawnMs));
    h.type("CAT");
    EXPECT_EQ(h.game.gameState.score, 3);
    while (!h.game.gameOver) playFor(h, kOneSpawnMs);
    playFor(h, 100);
    const std::string expected = c.best < 3 ? "3\n" : c.content;
    EXPECT_TRUE(readText(dir.path / "high.txt") == expected);
    EXPECT_FALSE(fs::exists(dir.path / "high.txt.tmp"));
  }
}

namespace {

// Every picture the game loads made unusable the same way; the message each
// load prints ("" for a picture that still loads).
struct PictureCase {
  std::string name;
  std::function<std::string()> bytes;
  std::string message;
};

std::string header(std::uint8_t type, std::uint16_t width, std::uint16_t height,
                   std::uint8_t depth = 32) {
  std::string h(18, '\0');
  h[2] = static_cast<char>(type);
  h[12] = static_cast<char>(width & 0xFF);
  h[13] = static_cast<char>(width >> 8);
  h[14] = static_cast<char>(height & 0xFF);
  h[15] = static_cast<char>(height >> 8);
  h[16] = static_cast<char>(depth);
  h[17] = 8;
  return h;
}

std::vector<PictureCase> pictureCases() {
  std::vector<PictureCase> cases;
  const std::string full = header(2, 4, 4) + std::string(4 * 4 * 4, '\x80');
  // A header cut off anywhere: with no type byte it is type 0; after that the
  // missing size bytes read as 0 and the missing pixels as 255.
  for (std::size_t length = 0; length <= 18; ++length) {
    cases.push_back({"header_cut_at_" + std::to_string(length),
                     [full, length] { return full.substr(0, length); },
                     length <= 2 ? "Unsupported TGA type: 0\n" : ""});
  }
  cases.push_back({"zero_by_zero", [] { return header(2, 0, 0); }, ""});
  cases.push_back({"largest_header", [] { return header(2, 65535, 65535); },
                   "Image too large: over 16384 pixels on a side.\n"});
  // The decoder's own tests try all 256 types; here one of each kind: none,
  // colour-mapped, the two the game reads, run-length encoded, and unknown.
  for (const int type : {0, 1, 2, 3, 9, 10, 11, 32, 128, 255}) {
    cases.push_back(
        {"type_" + std::to_string(type),
         [full, type] {
           std::string b = full;
           b[2] = static_cast<char>(type);
           return b;
         },
         type == 2 || type == 3 ? "" : "Unsupported TGA type: " + std::to_string(type) + "\n"});
  }
  return cases;
}

// The pictures' paths in the order a complete start-up loads them, with
// repeats: what the messages of a start-up with broken pictures must name.
std::vector<std::string> loadOrder() {
  ScratchDir dir("load-order");
  writeGameFiles(dir.path, kWords, kHighScore);
  for (const std::string& path : gameImagePaths()) fs::remove(dir.path / path);
  GameHarness h;
  const Messages m = startUpCapturing(h);
  std::vector<std::string> paths;
  std::istringstream lines(m.err);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find("images/"), end = line.find(" -- ");
    if (start != std::string::npos && end != std::string::npos) {
      paths.push_back(line.substr(start, end - start));
    }
  }
  return paths;
}

std::string expectedMessages(const std::vector<std::string>& paths, const std::string& message) {
  if (message.empty()) return "";
  std::string all;
  for (const std::string& path : paths) all += "File: " + path + " -- " + message;
  return all;
}

// Three words: typed, blown up with the special word, left to land; then the
// Options panel.
void playAFewWords(GameHarness& h) {
  h.tapHeld(kScancodeRight);
  ASSERT_TRUE(playUntilSpawn(h, kOneSpawnMs));
  h.type("CAT");
  EXPECT_EQ(h.game.gameState.score, 3);
  playFor(h, 300);
  ASSERT_TRUE(playUntilSpawn(h, kOneSpawnMs));
  blowUpNewestWord(h);
  ASSERT_TRUE(playUntilSpawn(h, kOneSpawnMs));
  playFor(h, kOneSpawnMs);
  pushLeftClick(kOptionsX, kOptionsY);
  playFor(h, 300);
  EXPECT_FALSE(h.game.gameOver);
  EXPECT_EQ(h.game.gameState.wordCount, 4);
}

}  // namespace

// However a picture is broken, the load reports it in the picture's own line
// (or loads what the header allows) and the game starts and plays with it.
TEST(BadPictures, EveryPictureBrokenTheSameWayStillGivesAPlayableGame) {
  const std::vector<std::string> paths = loadOrder();
  ASSERT_GT(paths.size(), gameImagePaths().size()) << "the check mark loads once per option";
  for (const PictureCase& c : pictureCases()) {
    SCOPED_TRACE(c.name);
    ScratchDir dir("bad-pictures");
    writeGameFiles(dir.path, "#ANIMALS\nCAT\n", kHighScore);
    const std::string bytes = c.bytes();
    for (const std::string& path : gameImagePaths()) writeText(dir.path / path, bytes);
    GameHarness h;
    coarse(h);
    const Messages m = startUpCapturing(h);
    ASSERT_EQ(m.status, 0);
    EXPECT_EQ(m.err, expectedMessages(paths, c.message));
    playAFewWords(h);
    EXPECT_EQ(readText(dir.path / "high.txt"), kHighScore);
  }
}

// Without its images/ folder the game names every picture it could not open,
// draws plain white rectangles and plays on.
TEST(BadPictures, NoImagesFolderNamesEveryPictureAndPlays) {
  const std::vector<std::string> paths = loadOrder();
  ScratchDir dir("no-images");
  writeGameFiles(dir.path, "#ANIMALS\nCAT\n", kHighScore);
  fs::remove_all(dir.path / "images");
  drawRecord().reset();
  GameHarness h;
  coarse(h);
  const Messages m = startUpCapturing(h);
  ASSERT_EQ(m.status, 0);
  EXPECT_EQ(m.err, expectedMessages(paths, "Could not open for reading.\n"));
  EXPECT_TRUE(drawRecord().uploads.empty());
  playAFewWords(h);
  drawRecord().clearCalls();
  h.frame();
  for (const DrawCall& call : drawRecord().calls) EXPECT_EQ(call.texture, 0u);
}
