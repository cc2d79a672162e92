// The unlock rule, the focus key and a stage that only grows.
#include <gtest/gtest.h>

#include "shell/LessonRule.h"

namespace {

// Checks how presses kept for a key turn into a decision to add a letter. keyStanding judges one
// key by its count, accuracy and time; earnedNextLetter asks that of every learned key,
// addEarnedLetter acts on the answer, and focusKey picks the key to practise. The helpers build
// histories directly, so each test sets exactly the standing it needs without typing a lesson.
constexpr double kTarget = 0.8;  // 15 WPM

// count presses of `millis` each, the first `wrong` of them wrong.
LessonKeyPresses pressesOf(const std::string& letter, int count, int millis, int wrong = 0) {
  LessonKeyPresses key{letter, {}};
  // The wrong presses go in first and so are the oldest: of 30 presses with 10 wrong, the latest
  // 20 are all right.
  for (int i = 0; i < count; ++i) key.recent.push_back({millis, i >= wrong});
  return key;
}

struct RuleCase {
  const char* what;
  LessonKeyPresses key;
  double target;
  bool met;
};

TEST(LessonRule, OneKeyAgainstTheRule) {
  // A time of -1 marks a press that was not timed, so this key has fifteen right presses and no
  // speed to judge.
  LessonKeyPresses untimed = pressesOf("A", 15, -1);
  LessonKeyPresses slowMisses = pressesOf("A", 20, 5000, 1);  // the miss is slow, the rest fast
  // Press 0 is the wrong one and keeps its 5000 ms. Counted in, it would bring the average to 535
  // ms, still within the target, but a rule on the slowest press would fail.
  for (std::size_t i = 1; i < 20; ++i) slowMisses.recent[i].millis = 300;
  LessonKeyPresses halfTimed = pressesOf("A", 20, 700);
  // Ten presses keep their 700 ms and ten have no time; the key is judged on the timed ones and
  // still has its full count of right presses.
  for (std::size_t i = 0; i < 20; i += 2) halfTimed.recent[i].millis = -1;
  LessonKeyPresses oldMisses = pressesOf("A", 30, 500, 10);  // older than the latest 20
  const RuleCase cases[] = {
      {"ten right, fast", pressesOf("A", 10, 500), kTarget, true},
      {"nine right, fast", pressesOf("A", 9, 500), kTarget, false},
      {"none", pressesOf("A", 0, 500), kTarget, false},
      {"exactly on the target", pressesOf("A", 12, 800), kTarget, true},
      {"just slower than the target", pressesOf("A", 12, 801), kTarget, false},
      {"one wrong in twenty", pressesOf("A", 20, 500, 1), kTarget, true},
      {"two wrong in twenty", pressesOf("A", 20, 500, 2), kTarget, false},
      {"one wrong in ten", pressesOf("A", 10, 500, 1), kTarget, false},
      {"misses older than the latest twenty", oldMisses, kTarget, true},
      {"never timed: only a word's first key", untimed, kTarget, false},
      {"first keys do not slow it", halfTimed, kTarget, true},
      {"a slow miss is not its time", slowMisses, kTarget, true},
      {"masher: fast, half wrong", pressesOf("A", 20, 100, 10), kTarget, false},
      {"masher: very fast, a quarter wrong", pressesOf("A", 20, 20, 5), kTarget, false},
      {"30 WPM asks 0.4 s", pressesOf("A", 10, 500), secondsPerKeyAt(30), false},
      {"30 WPM met", pressesOf("A", 10, 400), secondsPerKeyAt(30), true},
  };
  for (const RuleCase& c : cases) {
    const KeyStanding standing = keyStanding(c.key, c.target);
    EXPECT_EQ(standing.met, c.met) << c.what;
    // Closeness and met must agree: 1.0 is reached exactly when the rule is met, and a key well
    // inside the target gets no more than that.
    EXPECT_EQ(standing.closeness >= 1.0, c.met) << c.what;
    EXPECT_LE(standing.closeness, 1.0) << c.what;
  }
}

// A word counts as five characters, so 15 WPM is 75 keys a minute and 60 / 75 = 0.8 s a key.
TEST(LessonRule, TheDefaultTargetIsAKeyEveryEightTenthsOfASecond) {
  EXPECT_DOUBLE_EQ(secondsPerKeyAt(kDefaultLearnTargetWpm), 0.8);
  EXPECT_DOUBLE_EQ(secondsPerKeyAt(60), 0.2);
}

// Each case falls short in one part only: 5 of the 10 presses needed gives 0.5, 0.8 s over 1.6 s
// gives 0.5, and 0.5 right over the 0.95 needed gives about 0.526.
TEST(LessonRule, ClosenessIsTheWorstHalf) {
  EXPECT_NEAR(keyStanding(pressesOf("A", 5, 400), kTarget).closeness, 0.5, 1e-9);
  EXPECT_NEAR(keyStanding(pressesOf("A", 20, 1600), kTarget).closeness, 0.5, 1e-9);
  EXPECT_NEAR(keyStanding(pressesOf("A", 20, 400, 10), kTarget).closeness, 0.5 / 0.95, 1e-9);
  EXPECT_EQ(keyStanding(pressesOf("A", 0, 400), kTarget).closeness, 0.0);
}

// Sets the learned count directly, without passing the rule, and gives each of those letters
// twenty right presses at one speed. The count must not exceed the letters in the us order, which
// are indexed by it.
LessonLayoutStage usStage(std::size_t learned, int millis) {
  const LessonKeyOrder order = *lessonKeyOrder("us");
  LessonLayoutStage stage = firstLessonStage(order);
  stage.learned = learned;
  for (std::size_t i = 0; i < learned; ++i) {
    stage.keys.push_back(pressesOf(order.letters[i], 20, millis));
  }
  return stage;
}

TEST(LessonRule, TheNextLetterComesWhenEveryLearnedKeyMeetsTheRule) {
  const LessonKeyOrder order = *lessonKeyOrder("us");
  LessonLayoutStage stage = usStage(7, 500);
  EXPECT_TRUE(earnedNextLetter(stage, order, kTarget));
  EXPECT_EQ(nextLetter(stage, order), "E");
  EXPECT_EQ(addEarnedLetter(stage, order, kTarget), std::optional<std::string>("E"));
  EXPECT_EQ(stage.learned, 8u);
  // E is new and unpressed: it holds the next one back and is the focus.
  EXPECT_FALSE(earnedNextLetter(stage, order, kTarget));
  EXPECT_EQ(focusKey(stage, order, kTarget), "E");
  EXPECT_FALSE(addEarnedLetter(stage, order, kTarget));
  EXPECT_EQ(stage.learned, 8u);
}

TEST(LessonRule, OneSlowKeyHoldsTheStageAndIsTheFocus) {
  const LessonKeyOrder order = *lessonKeyOrder("us");
  LessonLayoutStage stage = usStage(9, 500);
  stage.keys[3] = pressesOf("F", 20, 900);
  EXPECT_FALSE(earnedNextLetter(stage, order, kTarget));
  EXPECT_EQ(focusKey(stage, order, kTarget), "F");
  // Both keys now take 900 ms, but K also has only 17 of 20 right, 0.85 against the 0.95 needed,
  // and takes the focus from F.
  stage.keys[5] = pressesOf("K", 20, 900, 3);
  EXPECT_EQ(focusKey(stage, order, kTarget), "K");
}

TEST(LessonRule, OfKeysAllMeetingTheRuleTheFocusHasLeastToSpare) {
  const LessonKeyOrder order = *lessonKeyOrder("us");
  LessonLayoutStage stage = usStage(9, 300);
  // All nine keys meet the rule and so have a closeness of 1.0, which cannot tell them apart; S is
  // found by its 20 ms to spare.
  stage.keys[1] = pressesOf("S", 20, 780);
  EXPECT_TRUE(earnedNextLetter(stage, order, kTarget));
  EXPECT_EQ(focusKey(stage, order, kTarget), "S");
  // Alike keys: the newer letter.
  EXPECT_EQ(focusKey(usStage(9, 300), order, kTarget), order.letters[8]);
}

TEST(LessonRule, ALetterIsNeverTakenAwayAndTheLastHasNoNext) {
  const LessonKeyOrder order = *lessonKeyOrder("us");
  LessonLayoutStage stage = usStage(12, 500);
  // Every press of every key is now wrong and slow, the worst standing a full history can have,
  // and the count still stays at 12.
  for (LessonKeyPresses& key : stage.keys) key = pressesOf(key.letter, 20, 5000, 20);
  EXPECT_FALSE(addEarnedLetter(stage, order, kTarget));
  EXPECT_EQ(stage.learned, 12u);

  LessonLayoutStage full = usStage(order.letters.size(), 500);
  // The rule itself can be met with no letter left to give, so addEarnedLetter has to stop at the
  // end of the order as well.
  EXPECT_TRUE(earnedNextLetter(full, order, kTarget));
  EXPECT_FALSE(addEarnedLetter(full, order, kTarget));
  EXPECT_EQ(full.learned, order.letters.size());
  EXPECT_EQ(nextLetter(full, order), "");
}

TEST(LessonRule, KeepsTheLatestTwentyPressesOfEachKey) {
  LessonLayoutStage stage = firstLessonStage(*lessonKeyOrder("us"));
  // The times 0 to 24 number the presses: after 25 of them the first five are gone and 5 to 24
  // remain, oldest first.
  for (int i = 0; i < 25; ++i) keepPress(stage, "A", {i, true});
  keepPress(stage, "S", {7, false});
  ASSERT_EQ(stage.keys.size(), 2u);
  ASSERT_EQ(stage.keys[0].recent.size(), kLessonPressesKept);
  EXPECT_EQ(stage.keys[0].recent.front().millis, 5);
  EXPECT_EQ(stage.keys[0].recent.back().millis, 24);
  EXPECT_FALSE(stage.keys[1].recent[0].right);
}

// A stage fits when its count lies between the first stage and the full order and its keys with
// presses are all learned letters. Z comes late in the fr order, so presses for it do not fit a
// first stage.
TEST(LessonRule, AKeptStageFitsItsLayoutOrNot) {
  const LessonKeyOrder order = *lessonKeyOrder("fr");
  LessonLayoutStage stage = firstLessonStage(order);
  EXPECT_TRUE(stageFitsOrder(stage, order));
  stage.keys.push_back({"Q", {}});
  EXPECT_TRUE(stageFitsOrder(stage, order));
  LessonLayoutStage unlearned = stage;
  unlearned.keys.push_back({"Z", {}});
  EXPECT_FALSE(stageFitsOrder(unlearned, order));
  LessonLayoutStage tooFew = stage;
  tooFew.learned = 3;
  EXPECT_FALSE(stageFitsOrder(tooFew, order));
  LessonLayoutStage tooMany = stage;
  tooMany.learned = order.letters.size() + 1;
  EXPECT_FALSE(stageFitsOrder(tooMany, order));
  EXPECT_FALSE(stageFitsOrder(stage, *lessonKeyOrder("us")));
}

}  // namespace
