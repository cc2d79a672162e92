#pragma once
// A lesson's words: words of the list in play made of learned letters only,
// topped up with made-up words when the list has too few, and the focus key
// in most of them.
//
// Made-up words are 2 to 6 letters long, chained from the letter pairs of the
// list in play: each letter after the first follows the one before it as
// often as that pair comes in the list's words (among learned letters), so a
// French list makes French-looking words. A letter no learned pair follows
// is followed by any learned letter. A made-up word for the focus key holds it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

constexpr std::size_t kLessonWords = 20;
// Fewer different words than this from the list, and made-up ones make up the difference.
constexpr std::size_t kLessonMinDifferentWords = 15;
// The share of a lesson's words that hold the focus key.
constexpr double kLessonFocusShare = 0.6;
// At least this many different words hold the focus key, made up where the list has fewer.
constexpr std::size_t kLessonMinFocusWords = 6;
constexpr std::size_t kMadeUpMinLetters = 2;
constexpr std::size_t kMadeUpMaxLetters = 6;

// How often each letter follows each other within the list's words: first
// letter, then the letter after it, then the count.
struct LetterPairs {
  std::map<std::string, std::map<std::string, std::size_t>> counts;
};
LetterPairs countLetterPairs(const std::vector<std::string>& words);

// The list's different words that hold learned letters only (a capital or
// its small letter), in the list's order.
std::vector<std::string> wordsOfLetters(const std::vector<std::string>& words,
                                        const std::vector<std::string>& learned);

// One made-up word of learned letters; it holds mustHold when that is not empty.
std::string madeUpWord(const LetterPairs& pairs, const std::vector<std::string>& learned,
                       const std::string& mustHold, std::mt19937& random);

struct LessonWordChoice {
  std::vector<std::string> words;  // the lesson's, in the order they fall
  std::size_t madeUp = 0;          // different made-up words among the candidates
  std::size_t different = 0;       // different words the lesson drew from
};

// The lesson's kLessonWords words from the list's words (every category),
// the learned letters and the focus key. `kept` holds, for each learned
// letter, the presses it already has toward the rule's least (none: all 0),
// so that the words not given to the focus key go to the keys with fewest.
LessonWordChoice chooseLessonWords(const std::vector<std::string>& listWords,
                                   const std::vector<std::string>& learned,
                                   const std::string& focus, std::mt19937& random,
                                   const std::vector<std::size_t>& kept = {});

// True when the word holds the letter (or its small form).
bool wordHolds(const std::string& word, const std::string& letter);
