/*
 * Follows a word list through its link form. encodeWordLink turns bytes into unpadded base64url,
 * decodeWordLink undoes that or gives a refusal, and readWordLink goes on from the decoded text to
 * lines, pools and problems. The decoding tests cover characters, padding, length and UTF-8; the
 * reading tests start from text that decodes and ask whether it holds a word that can be played.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/WordLink.h"

namespace {

std::string oneWordList(const std::string& word) {
  std::string text;
  for (const char* header :
       {"#ANIMALS", "#PLACES", "#THINGS", "#TRANSPORTATION", "#MUSIC", "#ANIME"}) {
    text += std::string(header) + "\n" + word + "\n";
  }
  return text;
}

struct Decoding {
  const char* what;
  // A std::string, because one row holds a NUL among its characters and gives its length outright;
  // a C string would end there.
  std::string encoded;
  WordLinkRefusal refusal;
  std::string text;  // the bytes decoded, when it decodes
};

TEST(WordLink, DecodesBase64urlAndRefusesWhatIsNot) {
  const std::string list = oneWordList("QZX");
  const std::string listEncoded = encodeWordLink(list);
  // In "Zg" the characters stand for 25 and 32, bits 011001 and 100000: the first eight make 'f'
  // and the last four are zero. "Zh" ends in 100001, so a set bit is left over and it is refused.
  // The row for the longest link expects three zero bytes for every four 'A's, which holds only
  // while kMaxWordLinkLength is a multiple of four.
  const Decoding decodings[] = {
      // The examples of RFC 4648, unpadded and padded.
      {"one byte, unpadded", "Zg", WordLinkRefusal::none, "f"},
      {"two bytes, unpadded", "Zm8", WordLinkRefusal::none, "fo"},
      {"three bytes", "Zm9v", WordLinkRefusal::none, "foo"},
      {"six bytes", "Zm9vYmFy", WordLinkRefusal::none, "foobar"},
      {"one byte, padded", "Zg==", WordLinkRefusal::none, "f"},
      {"two bytes, padded", "Zm8=", WordLinkRefusal::none, "fo"},
      {"four bytes, padded", "Zm9vYg==", WordLinkRefusal::none, "foob"},
      {"a list", listEncoded, WordLinkRefusal::none, list},
      // '-' and '_' stand for plain base64's '+' and '/'.
      {"the URL-safe characters", "IMO_w4A-", WordLinkRefusal::none, " \xC3\xBF\xC3\x80>"},
      {"plain base64's '+'", "IMO/w4A+", WordLinkRefusal::notBase64, ""},
      {"a space", "Zm9v Yg", WordLinkRefusal::notBase64, ""},
      {"a dot", "Zm9v.g", WordLinkRefusal::notBase64, ""},
      {"a percent escape left in", "Zm9v%3D", WordLinkRefusal::notBase64, ""},
      {"a byte beyond ASCII", "Zm9v\xC3\xA9", WordLinkRefusal::notBase64, ""},
      {"a NUL", std::string("Zm\0v", 4), WordLinkRefusal::notBase64, ""},
      {"padding inside", "Zg==Zm8=", WordLinkRefusal::notBase64, ""},
      {"one character of a last group", "Zm9vY", WordLinkRefusal::notBase64, ""},
      {"a single character", "Z", WordLinkRefusal::notBase64, ""},
      {"padding that makes no group of four", "Zm8==", WordLinkRefusal::notBase64, ""},
      {"padding short of a group of four", "Zg=", WordLinkRefusal::notBase64, ""},
      {"three padding characters", "Z===", WordLinkRefusal::notBase64, ""},
      {"padding where no byte is missing", "Zm9v====", WordLinkRefusal::notBase64, ""},
      // "Zh" and "Zm9" end on bits the encoder leaves at zero.
      {"stray bits after one byte", "Zh", WordLinkRefusal::notBase64, ""},
      {"stray bits after two bytes", "Zm9", WordLinkRefusal::notBase64, ""},
      {"stray bits before padding", "Zh==", WordLinkRefusal::notBase64, ""},
      {"nothing", "", WordLinkRefusal::empty, ""},
      {"only padding", "==", WordLinkRefusal::notBase64, ""},
      {"Latin-1, not UTF-8", encodeWordLink(std::string("\xC9") + "COLE"), WordLinkRefusal::notUtf8,
       ""},
      {"a cut UTF-8 sequence", encodeWordLink("CAF\xC3"), WordLinkRefusal::notUtf8, ""},
      {"the longest link", std::string(kMaxWordLinkLength, 'A'), WordLinkRefusal::none,
       std::string(kMaxWordLinkLength / 4 * 3, '\0')},
      {"one character too many", std::string(kMaxWordLinkLength + 1, 'A'), WordLinkRefusal::tooLong,
       ""},
      // Refused by its length alone, whatever its characters.
      {"too long and no base64", std::string(kMaxWordLinkLength + 4, '*'), WordLinkRefusal::tooLong,
       ""},
  };
  for (const Decoding& row : decodings) {
    const DecodedWordLink decoded = decodeWordLink(row.encoded);
    // Comparing names makes a failure readable, and the std::string on one side makes it a
    // comparison of text even if both names come as C strings.
    EXPECT_EQ(wordLinkRefusalName(row.refusal), std::string(wordLinkRefusalName(decoded.refusal)))
        << row.what;
    EXPECT_EQ(row.text, decoded.text) << row.what;
  }
}

TEST(WordLink, EncodingIsUnpaddedBase64urlAndDecodesBack) {
  EXPECT_EQ("Zm9vYmFy", encodeWordLink("foobar"));
  EXPECT_EQ("Zm9vYg", encodeWordLink("foob"));
  EXPECT_EQ("IMO_w4A-", encodeWordLink(" \xC3\xBF\xC3\x80>"));
  EXPECT_EQ("", encodeWordLink(""));
  // Every length's last group, with accented capitals across the groups' edges.
  std::string text;
  for (int i = 0; i < 40; ++i) {
    text += i % 3 == 0 ? "\xC3\x89" : (i % 3 == 1 ? "A" : "\xE1\xBA\x9E");
    const std::string encoded = encodeWordLink(text);
    // Four characters for three bytes, rounded up, without padding: 2 bytes give (8 + 2) / 3 = 3
    // characters, and 3 bytes give 14 / 3 = 4.
    EXPECT_EQ((text.size() * 4 + 2) / 3, encoded.size()) << text;
    EXPECT_EQ(std::string::npos, encoded.find_first_of("+/=")) << encoded;
    const DecodedWordLink decoded = decodeWordLink(encoded);
    EXPECT_EQ(WordLinkRefusal::none, decoded.refusal) << encoded;
    EXPECT_EQ(text, decoded.text) << encoded;
  }
}

struct Reading {
  const char* what;
  std::string text;
  WordLinkRefusal refusal;
  // Lines count from 1 and stand in the order reported, those of the whole list last: {1, 2, 0, 0,
  // 0, 0, 0, 0} is two lines of spaces, then six missing headers.
  std::vector<std::int32_t> problemLines;  // 0 for the list as a whole
};

TEST(WordLink, ListThatHoldsNoPlayableWordIsRefusedWithItsProblems) {
  const Reading readings[] = {
      {"a clean list", oneWordList("QZX"), WordLinkRefusal::none, {}},
      {"one word, no headers", "QZX\n", WordLinkRefusal::none, {0, 0, 0, 0, 0, 0}},
      {"a playable word among problems",
       oneWordList("Cat") + "#ANIMALS\nDOG\n",
       WordLinkRefusal::none,
       {2, 4, 6, 8, 10, 12, 13}},
      // A word too wide still falls and can be typed.
      {"only a word too wide",
       oneWordList(std::string(22, 'W')),
       WordLinkRefusal::none,
       {2, 4, 6, 8, 10, 12}},
      {"only headers",
       "#ANIMALS\n#PLACES\n#THINGS\n#TRANSPORTATION\n#MUSIC\n#ANIME\n",
       WordLinkRefusal::noPlayableWord,
       {1, 2, 3, 4, 5, 6}},
      {"headers and blank lines",
       oneWordList(""),
       WordLinkRefusal::noPlayableWord,
       {2, 4, 6, 8, 10, 12}},
      {"lines of spaces", "   \n \n", WordLinkRefusal::noPlayableWord, {1, 2, 0, 0, 0, 0, 0, 0}},
      {"only line feeds", "\n\n\n", WordLinkRefusal::noPlayableWord, {1, 2, 3, 0, 0, 0, 0, 0, 0}},
      {"small letters only",
       oneWordList("cat"),
       WordLinkRefusal::noPlayableWord,
       {2, 4, 6, 8, 10, 12}},
      {"characters no key types",
       oneWordList("CAT_DOG"),
       WordLinkRefusal::noPlayableWord,
       {2, 4, 6, 8, 10, 12}},
      // Typed, though shown as a white square.
      {"a character with no tile",
       oneWordList("CUP/MUG"),
       WordLinkRefusal::none,
       {2, 4, 6, 8, 10, 12}},
  };
  for (const Reading& row : readings) {
    const LinkedWordList linked = readWordLink(encodeWordLink(row.text));
    EXPECT_EQ(wordLinkRefusalName(row.refusal), std::string(wordLinkRefusalName(linked.refusal)))
        << row.what;
    // The decoded text is handed back even when the list is refused for having no playable word.
    EXPECT_EQ(row.text, linked.text) << row.what;
    std::vector<std::int32_t> lines;
    for (const WordListProblem& problem : linked.problems) lines.push_back(problem.line);
    EXPECT_EQ(row.problemLines, lines) << row.what;
  }
  // A link that does not decode is not read at all.
  const LinkedWordList broken = readWordLink("Zh");
  EXPECT_EQ(WordLinkRefusal::notBase64, broken.refusal);
  EXPECT_TRUE(broken.list.lines.empty());
  EXPECT_TRUE(broken.problems.empty());
}

TEST(WordLink, ItsListIsReadAsTheGameReadsAFile) {
  const std::string text = "#ANIMALS\r\nCAT\r\n#PLACES\r\nPARIS";
  const LinkedWordList linked = readWordLink(encodeWordLink(text));
  ASSERT_EQ(WordLinkRefusal::none, linked.refusal);
  EXPECT_EQ((std::vector<std::string>{"#ANIMALS", "CAT", "#PLACES", "PARIS"}), linked.list.lines);
  // Header lines are not words, so "default" holds only CAT and PARIS out of the four lines.
  EXPECT_EQ(1u, linked.list.pool("places").size());
  EXPECT_EQ(2u, linked.list.pool("default").size());
}

}  // namespace
