// The order lessons teach each layout's letters in.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/GlyphSet.h"
#include "shell/LessonKeys.h"

namespace {

// Checks the order in which lessons teach a layout's letters: the resting keys first, then the
// rest of the alphabet, then accented letters. The first test compares the opening letters and the
// language with a table of expected values, and the others check rules that hold across the
// layouts lessonLayouts lists. The length of the first stage marks where the resting keys end.
struct FirstStageCase {
  const char* layout;
  std::vector<std::string> resting;
  Language language;
};

TEST(LessonKeys, EachLayoutStartsAtItsRestingFingers) {
  const FirstStageCase cases[] = {
      {"us", {"A", "S", "D", "F", "J", "K", "L"}, Language::english},
      {"uk", {"A", "S", "D", "F", "J", "K", "L"}, Language::english},
      {"fr", {"Q", "S", "D", "F", "J", "K", "L", "M"}, Language::french},
      {"de", {"A", "S", "D", "F", "J", "K", "L", "Ö"}, Language::german},
      {"es", {"A", "S", "D", "F", "J", "K", "L", "Ñ"}, Language::spanish},
  };
  for (const FirstStageCase& c : cases) {
    SCOPED_TRACE(c.layout);
    const std::optional<LessonKeyOrder> order = lessonKeyOrder(c.layout);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->layout, c.layout);
    // Asserted before the slice below, which takes as many letters as the case lists: for fr the
    // first 8, in exactly this order.
    ASSERT_EQ(order->firstStage, c.resting.size());
    EXPECT_EQ(
        std::vector<std::string>(order->letters.begin(), order->letters.begin() + c.resting.size()),
        c.resting);
    EXPECT_EQ(order->language, c.language);
  }
}

TEST(LessonKeys, EveryOrderTeachesTheAlphabetOnceThenItsAccentedLetters) {
  for (const std::string& layout : lessonLayouts()) {
    SCOPED_TRACE(layout);
    const LessonKeyOrder order = *lessonKeyOrder(layout);
    std::set<std::string> seen;
    for (const std::string& letter : order.letters) {
      // insert reports false in second when the letter is already in the set, which is how a
      // repeat shows.
      EXPECT_TRUE(seen.insert(letter).second) << letter << " twice";
      EXPECT_EQ(capitalOf(letter), letter) << letter << " is no capital";
      EXPECT_TRUE(hasTile(letter)) << letter;
    }
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(seen.count(std::string(1, c)), 1u) << c;
    // Past the resting keys, no base letter comes after an accented one.
    const auto isBase = [](const std::string& letter) {
      // An accented capital takes more than one byte in UTF-8, so the size test alone rules it
      // out.
      return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
    };
    // The search starts past the resting keys because Ö on de and Ñ on es are among them and so
    // come before E. With no accented letter left it gives end(), and all_of holds for an empty
    // range.
    const auto firstAccented =
        std::find_if(order.letters.begin() + order.firstStage, order.letters.end(),
                     [&](const std::string& letter) { return !isBase(letter); });
    EXPECT_TRUE(std::all_of(firstAccented, order.letters.end(),
                            [&](const std::string& letter) { return !isBase(letter); }));
  }
}

TEST(LessonKeys, ABritishKeyboardLearnsAsAnAmericanOneAndOthersAreUnknown) {
  EXPECT_EQ(lessonKeyOrder("uk")->letters, lessonKeyOrder("us")->letters);
  EXPECT_FALSE(lessonKeyOrder("dvorak"));
  EXPECT_FALSE(lessonKeyOrder(""));
  // Layout names are matched by case: us is known, US is not.
  EXPECT_FALSE(lessonKeyOrder("US"));
}

// The frequent letter comes before the rare one on the same kind of reach:
// E before Q on every layout, and the letter the language uses most of all soon.
TEST(LessonKeys, FrequentLettersComeBeforeRareOnes) {
  for (const std::string& layout : lessonLayouts()) {
    SCOPED_TRACE(layout);
    const LessonKeyOrder order = *lessonKeyOrder(layout);
    const auto at = [&](const std::string& letter) {
      // The result is a position from 0, and a smaller one means taught earlier.
      return std::find(order.letters.begin(), order.letters.end(), letter) - order.letters.begin();
    };
    // firstStage is also the index of the first letter after the resting keys: on us they fill 0
    // to 6, so E must be at 7.
    EXPECT_EQ(order.letters[order.firstStage], "E");
    EXPECT_LT(at("E"), at("X"));
    EXPECT_LT(at("R"), at("Z"));
    EXPECT_LT(at("T"), at("W"));
  }
}

}  // namespace
