/*
 * Runs the word list checker on small files and compares its report, its error text and its
 * status: 0 when the list plays as intended, 1 when it has problems or cannot be read. Most cases
 * start from one clean list and spoil a single thing with replaced(), so that each report can be
 * traced to that change. checkText() writes the text to a scratch folder and captures both
 * streams, and problemLines() splits off the closing verdict. The last test compares whole reports
 * with stored ones, for the file and for the same bytes in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "data/WordListCheck.h"

namespace {

// A list that plays as intended: every header once, in order, each with words,
// using every character that has both a key and a tile.
const std::string kClean =
    "#ANIMALS\nCAT\nPOLAR BEAR\n"
    "#PLACES\nPARIS\nST. IVES\n"
    "#THINGS\nCUP\n$100!\n"
    "#TRANSPORTATION\nBUS\nA-TRAIN\nBALLOON\n"
    "#MUSIC\nC#\n2+2=4?\n"
    "#ANIME\n100%\nBALLOON\n";

// Changes only the first occurrence. If the text is not there, the expectation records it and
// replace() then throws std::out_of_range for the position npos, so a case cannot go on with an
// unspoilt list.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  return text.replace(at, from.size(), to);
}

struct Checked {
  int status;
  std::string out;
  std::string err;
};

// The checker gets the real path to open and "list.txt" as the name to print, so the expected
// reports do not depend on where the scratch folder lies.
Checked checkText(const std::string& text) {
  ScratchDir dir("word-check");
  writeText(dir.path / "list.txt", text);
  std::ostringstream out;
  std::ostringstream err;
  const int status = checkWordFile((dir.path / "list.txt").string(), "list.txt", out, err);
  return {status, out.str(), err.str()};
}

// Problem lines of the report, without the verdict at its end.
std::vector<std::string> problemLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The verdict is the last line. The test for empty matters because pop_back() on an empty vector
  // is undefined.
  if (!lines.empty()) lines.pop_back();
  return lines;
}

TEST(WordListCheck, CleanListPlaysAsIntended) {
  const Checked checked = checkText(kClean);
  EXPECT_EQ(0, checked.status) << checked.out;
  // kClean has 19 lines, 6 of them headers, which leaves 13 words; BALLOON stands in two
  // categories and counts twice.
  EXPECT_EQ("list.txt: plays as intended: 13 words in 6 categories\n", checked.out);
  EXPECT_EQ("", checked.err);
  // CR LF line ends read as LF ones do.
  std::string crlf;
  for (char c : kClean) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(0, checkText(crlf).status) << checkText(crlf).out;
  // So does a list whose last line has no line feed.
  EXPECT_EQ(0, checkText(kClean.substr(0, kClean.size() - 1)).status);
}

struct Problem {
  const char* what;
  std::string text;
  // Every problem reported, as "LINE: part of the message" ("-" for the whole list).
  std::vector<std::string> expected;
};

TEST(WordListCheck, ReportsEachKindOfProblemAtItsLine) {
  const Problem problems[] = {
      {"missing header", replaced(kClean, "#MUSIC\n", ""), {"-: the header #MUSIC is missing"}},
      {"repeated header",
       kClean + "#ANIMALS\nDOG\n",
       {"20: #ANIMALS repeats the header of line 1"}},
      {"misspelt header, small letters",
       replaced(kClean, "#PLACES", "#Places"),
       {"4: \"#Places\" looks like the header #PLACES", "-: the header #PLACES is missing"}},
      {"misspelt header, trailing space",
       replaced(kClean, "#PLACES", "#PLACES "),
       {"4: \"#PLACES \" looks like the header #PLACES", "-: the header #PLACES is missing"}},
      {"misspelt header, letters swapped",
       replaced(kClean, "#MUSIC", "#MUISC"),
       {"14: \"#MUISC\" looks like the header #MUSIC", "-: the header #MUSIC is missing"}},
      {"category with no words",
       replaced(kClean, "CUP\n$100!\n", ""),
       {"7: #THINGS has no words: choosing things in Options plays every word"}},
      {"empty last category", replaced(kClean, "100%\nBALLOON\n", ""), {"17: #ANIME has no words"}},
      {"small letters",
       replaced(kClean, "CAT", "Cat"),
       {"2: \"Cat\" has small letters ('a', 't')"}},
      {"character no key types",
       replaced(kClean, "PARIS", "CAF\xC5\x81\tBAR_"),
       {"5: \"CAF\xC5\x81\\tBAR_\" has characters that no key types ('\xC5\x81', a tab, '_')"}},
      {"stray byte",
       replaced(kClean, "BUS", "BUS\x01"),
       {"11: \"BUS\\x01\" has characters that no key types (byte \\x01)"}},
      // Windows' text mode would stop reading at it and report five headers missing.
      {"Ctrl-Z byte",
       replaced(kClean, "BUS", "BUS\x1A"),
       {"11: \"BUS\\x1A\" has characters that no key types (byte \\x1A)"}},
      {"character with no tile",
       replaced(kClean, "CUP", "CUP/MUG"),
       {"8: \"CUP/MUG\" has characters with no tile ('/')"}},
      {"too wide",
       replaced(kClean, "POLAR BEAR", "ABCDEFGHIJKLMNOPQRSTUV"),
       {"3: \"ABCDEFGHIJKLMNOPQRSTUV\" is 22 characters, 506 pixels wide"}},
      {"blank line", replaced(kClean, "CUP\n", "CUP\n\n"), {"9: blank line"}},
      {"line of spaces", replaced(kClean, "CUP\n", "CUP\n   \n"), {"9: a line of only spaces"}},
      {"space at an end", replaced(kClean, "BUS", "BUS "), {"11: \"BUS \" starts or ends"}},
      {"duplicate in one category",
       replaced(kClean, "ST. IVES", "PARIS"),
       {"6: \"PARIS\" is already in #PLACES at line 5"}},
      {"duplicate across a repeated header",
       kClean + "#PLACES\nPARIS\n",
       {"20: #PLACES repeats the header of line 4",
        "21: \"PARIS\" is already in #PLACES at line 5"}},
      {"words before the first header",
       "DOG\n" + kClean,
       {"1: \"DOG\" comes before the first header"}},
      {"no headers at all",
       "CAT\nDOG\n",
       {"-: the header #ANIMALS is missing", "-: the header #PLACES is missing",
        "-: the header #THINGS is missing", "-: the header #TRANSPORTATION is missing",
        "-: the header #MUSIC is missing", "-: the header #ANIME is missing"}},
  };
  for (const Problem& problem : problems) {
    const Checked checked = checkText(problem.text);
    EXPECT_EQ(1, checked.status) << problem.what << "\n" << checked.out;
    const std::vector<std::string> lines = problemLines(checked.out);
    // Must stop the test on a mismatch, since the loop below uses one index for both vectors.
    ASSERT_EQ(problem.expected.size(), lines.size()) << problem.what << "\n" << checked.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& wanted = problem.expected[i];
      // "4: ..." becomes the prefix "list.txt:4: ", while "-: ..." becomes "list.txt: " with no
      // number. The message starts after the first ": ", so a later colon, as in "has no words:
      // choosing things", stays part of it.
      const std::string prefix =
          wanted[0] == '-' ? "list.txt: " : "list.txt:" + wanted.substr(0, wanted.find(':')) + ": ";
      const std::string message = wanted.substr(wanted.find(": ") + 2);
      EXPECT_EQ(prefix, lines[i].substr(0, prefix.size())) << problem.what << "\n" << checked.out;
      EXPECT_NE(std::string::npos, lines[i].find(message))
          << problem.what << ": wanted " << message << "\n"
          << checked.out;
    }
    // Searched from the end, because problems of the whole list also begin with "list.txt: ".
    const std::string verdict = checked.out.substr(checked.out.rfind("list.txt: "));
    EXPECT_EQ("list.txt: " + std::to_string(lines.size()) +
                  (lines.size() == 1 ? " problem" : " problems") +
                  "; the list does not play as intended\n",
              verdict)
        << problem.what;
  }
}

TEST(WordListCheck, SeparatesWhatIsAllowedFromWhatIsNot) {
  // The widest word that fits, a '#' word that is no header, and the same word
  // in two categories (a hot-air balloon is a thing and a vehicle) all play.
  std::string text = replaced(kClean, "POLAR BEAR", "ABCDEFGHIJKLMNOPQRSTU");
  text = replaced(text, "C#", "#1");
  // BALLOON now stands under things, transportation and anime. Repeats count as problems only
  // within one category.
  text = replaced(text, "CUP", "BALLOON");
  // The second checkText() runs only when the expectation fails, to show the report.
  EXPECT_EQ(0, checkText(text).status) << checkText(text).out;
}

TEST(WordListCheck, FileThatCannotBeReadIsAFailure) {
  ScratchDir dir("word-check-missing");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(1, checkWordFile((dir.path / "none.txt").string(), "none.txt", out, err));
  EXPECT_EQ("none.txt: cannot be opened\n", err.str());
  // A stream of its own, so the second message is compared alone; out is shared and must stay
  // empty through both calls.
  std::ostringstream folderErr;
  EXPECT_EQ(1, checkWordFile(dir.path.string(), "here", out, folderErr));
  EXPECT_EQ("here: is a folder, not a word list\n", folderErr.str());
  EXPECT_EQ("", out.str());
}

// Lists in other languages: the accented capitals have tiles and keys, the
// width counts characters, and what is not UTF-8 or not drawn is named.
TEST(WordListCheck, AccentedCapitalsPlayAndWhatCannotIsNamedByLine) {
  // 21 characters with accents (27 bytes) is the widest that fits.
  std::string text = replaced(kClean, "POLAR BEAR", "\xC3\x89L\xC3\x89PHANT \xC3\x80 LA F\xC3\x8ATE \xC3\x87" "A");
  text = replaced(text, "PARIS", "M\xC3\x9CNCHEN");
  // The literal is split before "E" because a hex escape takes in every hex digit that follows:
  // "\x9FE" would be one escape. The sharp s (\xC3\x9F) plays, though it is a small letter in
  // Unicode.
  text = replaced(text, "CUP", "\xC5\x92UF \xC3\x91U STRA\xC3\x9F" "E");
  EXPECT_EQ(0, checkText(text).status) << checkText(text).out;

  struct Problem {
    const char* what;
    std::string text;
    // Handed to the checker as its last argument. The report names missing tiles once each, in the
    // order the word uses them: the list has \xC3\x80 first, but the word begins with \xC3\x89, so
    // that is named first.
    std::vector<std::string> missingTiles;
    std::vector<std::string> expected;  // "LINE: message part"
  } problems[] = {
      {"not UTF-8 (Latin-1 \xC3\x89)",
       replaced(kClean, "PARIS", "\xC9" "COLE"),
       {},
       {"5: \"\xC9" "COLE\" is not UTF-8 text", "5: \"\xC9" "COLE\" has characters that no key types"}},
      {"a small accented letter", replaced(kClean, "PARIS", "\xC3\xA9" "COLE"), {},
       {"5: \"\xC3\xA9" "COLE\" has small letters ('\xC3\xA9')"}},
      {"the picture folder predates the accented tiles",
       replaced(kClean, "PARIS", "\xC3\x89T\xC3\x89 \xC3\x80"),
       {"\xC3\x80", "\xC3\x89"},
       {"5: \"\xC3\x89T\xC3\x89 \xC3\x80\" has letters whose tile is missing from images/ ('\xC3\x89', '\xC3\x80')"}},
      {"too wide by characters",
       replaced(kClean, "POLAR BEAR", std::string("\xC3\x89") + std::string(21, 'A')),
       {},
       {"3: \"\xC3\x89" + std::string(21, 'A') + "\" is 22 characters, 506 pixels wide"}},
  };
  for (const Problem& problem : problems) {
    ScratchDir dir("word-check-accents");
    writeText(dir.path / "list.txt", problem.text);
    std::ostringstream out, err;
    EXPECT_EQ(1, checkWordFile((dir.path / "list.txt").string(), "list.txt", out, err,
                               problem.missingTiles))
        << problem.what;
    const std::vector<std::string> lines = problemLines(out.str());
    ASSERT_EQ(problem.expected.size(), lines.size()) << problem.what << "\n" << out.str();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Position 0 means the report line must begin with the expected text; what follows it is
      // free.
      EXPECT_EQ(lines[i].find("list.txt:" + problem.expected[i]), 0u)
          << problem.what << "\n" << out.str();
    }
  }
}

// The table the teacher's page is held to as well (tests/web/page_test.py):
// each list in tests/data/check-words/ beside the report --check-words
// prints for it, in a folder that has every tile.
TEST(WordListCheck, ReportsTheSharedTableOfListsLineForLine) {
  const std::filesystem::path table = std::filesystem::path(VORTLE_TEST_DATA_DIR) / "check-words";
  std::size_t lists = 0;
  for (const auto& entry : std::filesystem::directory_iterator(table)) {
    // The .report files lie in the same folder and are not lists themselves.
    if (entry.path().extension() != ".txt") continue;
    ++lists;
    const std::string name = entry.path().filename().string();
    std::ostringstream out, err;
    const int status = checkWordFile(entry.path().string(), name, out, err);
    std::filesystem::path report = entry.path();
    report.replace_extension(".report");
    const std::string expected = readText(report);
    EXPECT_EQ(expected, out.str()) << name;
    // The wanted status is read out of the stored report: 0 if it says the list plays as intended,
    // else 1.
    EXPECT_EQ(expected.find(name + ": plays as intended") != std::string::npos ? 0 : 1, status)
        << name;
    EXPECT_EQ("", err.str()) << name;
    // The same bytes in hand, as the teacher's page checks them.
    std::ostringstream inHand;
    EXPECT_EQ(status, checkWordText(readText(entry.path()), name, inHand)) << name;
    EXPECT_EQ(expected, inHand.str()) << name;
  }
  // Without this, a folder with no lists would pass, as the loop would check nothing.
  EXPECT_LE(3u, lists) << table;
}

}  // namespace
