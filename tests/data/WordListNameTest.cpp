/*
 * Checks which word list names are accepted: a table pairs each name with its expected verdict,
 * and later tests take the default name, the length limit and the refusal message. The tests share
 * no state and create no files, so the names are judged as text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/WordListName.h"

namespace {

struct NameCase {
  // A std::string can hold the case with a zero byte, built with its length of 7; from the bare
  // literal it would end after "w".
  std::string name;
  bool accepted;
};

TEST(WordListNameTest, AcceptsOnlyAPlainFileNameEndingInTxt) {
  const NameCase cases[] = {
      {"words.txt", true},
      {"animals.txt", true},
      {"Year-7_list2.txt", true},
      {"a.txt", true},
      {"_.txt", true},
      {".txt", false},             // no name before the ending
      {"words", false},            // no ending
      {"words.TXT", false},        // the ending is exact
      {"words.txt.gz", false},
      {"words.txt ", false},
      {" words.txt", false},
      {"my words.txt", false},
      {"my.words.txt", false},     // one dot only: no other ending can hide before it
      {"../words.txt", false},
      {"lists/words.txt", false},
      {"lists\\words.txt", false},
      {"/words.txt", false},
      {"https://example.org/w.txt", false},
      {"//host/w.txt", false},
      {"w%2e.txt", false},
      {"w?x=1.txt", false},
      {"w#x.txt", false},
      {"w\n.txt", false},
      {std::string("w\0x.txt", 7), false},
      {"w\xc3\xa9.txt", false},   // an accented letter
      {"", false},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.accepted, isPlainWordListName(c.name)) << '"' << c.name << '"';
  }
}

TEST(WordListNameTest, TheDefaultListIsAPlainName) {
  EXPECT_TRUE(isPlainWordListName(kDefaultWordListName));
}

TEST(WordListNameTest, RefusesNamesLongerThanAFileSystemKeeps) {
  // The 4 is the length of ".txt", so this name has exactly kMaxWordListNameLength characters. One
  // more letter breaks the length rule and no other.
  const std::string longest = std::string(kMaxWordListNameLength - 4, 'a') + ".txt";
  EXPECT_TRUE(isPlainWordListName(longest));
  EXPECT_FALSE(isPlainWordListName("a" + longest));
}

TEST(WordListNameTest, TheRefusalNamesWhatWasGivenAndWhatIsAccepted) {
  const std::string message = refusedWordListMessage("../secret.txt");
  EXPECT_NE(std::string::npos, message.find("\"../secret.txt\" is refused"));
  EXPECT_NE(std::string::npos, message.find("letters, digits, - and _"));
  EXPECT_EQ('\n', message.back());
}

}  // namespace
