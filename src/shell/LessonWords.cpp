// Choosing a lesson's words and making up the ones the list lacks.
#include "shell/LessonWords.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/GlyphSet.h"
#include "base/Utf8.h"

namespace {

// Tries at a made-up word not yet among the candidates before a repeat is taken.
constexpr int kMadeUpTries = 40;

std::vector<std::string> capitalsOf(const std::string& word) {
  std::vector<std::string> letters;
  for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
    letters.push_back(capitalOf(characterAt(word, at)));
  }
  return letters;
}

// The standard's distributions differ between libraries; this draw is the same everywhere.
std::size_t below(std::mt19937& random, std::size_t count) {
  return count == 0 ? 0 : static_cast<std::size_t>(random() % count);
}

std::string followingLetter(const LetterPairs& pairs, const std::vector<std::string>& learned,
                            const std::string& previous, std::mt19937& random) {
  const auto found = pairs.counts.find(previous);
  std::size_t total = 0;
  if (found != pairs.counts.end()) {
    for (const auto& [next, count] : found->second) {
      if (std::find(learned.begin(), learned.end(), next) != learned.end()) total += count;
    }
  }
  if (total == 0) return learned[below(random, learned.size())];
  std::size_t roll = below(random, total);
  for (const auto& [next, count] : found->second) {
    if (std::find(learned.begin(), learned.end(), next) == learned.end()) continue;
    if (roll < count) return next;
    roll -= count;
  }
  return learned.front();
}

void shuffle(std::vector<std::string>& words, std::mt19937& random) {
  for (std::size_t at = words.size(); at > 1; --at) {
    std::swap(words[at - 1], words[below(random, at)]);
  }
}

// Draws count words from pool, each once before any comes again.
void drawFrom(const std::vector<std::string>& pool, std::size_t count, std::mt19937& random,
              std::vector<std::string>& drawn) {
  std::vector<std::string> round;
  while (count > 0 && !pool.empty()) {
    if (round.empty()) {
      round = pool;
      shuffle(round, random);
    }
    drawn.push_back(round.back());
    round.pop_back();
    --count;
  }
}

// The learned letter the words hold fewest of, with the presses kept for it
// (the earlier in teaching order of two alike).
std::string scarcestLetter(const std::vector<std::string>& words,
                           const std::vector<std::string>& learned,
                           const std::vector<std::size_t>& kept) {
  std::vector<std::size_t> counts(learned.size(), 0);
  for (std::size_t at = 0; at < counts.size() && at < kept.size(); ++at) counts[at] = kept[at];
  for (const std::string& word : words) {
    for (const std::string& letter : capitalsOf(word)) {
      const auto found = std::find(learned.begin(), learned.end(), letter);
      if (found != learned.end()) ++counts[static_cast<std::size_t>(found - learned.begin())];
    }
  }
  const auto fewest = std::min_element(counts.begin(), counts.end());
  return learned[static_cast<std::size_t>(fewest - counts.begin())];
}

void addMadeUp(const LetterPairs& pairs, const std::vector<std::string>& learned,
               const std::string& mustHold, std::mt19937& random,
               std::vector<std::string>& candidates, std::set<std::string>& madeUp) {
  std::string word;
  for (int tries = 0; tries < kMadeUpTries; ++tries) {
    word = madeUpWord(pairs, learned, mustHold, random);
    if (std::find(candidates.begin(), candidates.end(), word) == candidates.end()) break;
  }
  if (std::find(candidates.begin(), candidates.end(), word) != candidates.end()) return;
  candidates.push_back(word);
  madeUp.insert(word);
}

}  // namespace

bool wordHolds(const std::string& word, const std::string& letter) {
  const std::vector<std::string> letters = capitalsOf(word);
  return std::find(letters.begin(), letters.end(), capitalOf(letter)) != letters.end();
}

LetterPairs countLetterPairs(const std::vector<std::string>& words) {
  LetterPairs pairs;
  for (const std::string& word : words) {
    const std::vector<std::string> letters = capitalsOf(word);
    for (std::size_t at = 1; at < letters.size(); ++at) {
      ++pairs.counts[letters[at - 1]][letters[at]];
    }
  }
  return pairs;
}

std::vector<std::string> wordsOfLetters(const std::vector<std::string>& words,
                                        const std::vector<std::string>& learned) {
  std::vector<std::string> found;
  std::set<std::string> seen;
  for (const std::string& word : words) {
    const std::vector<std::string> letters = capitalsOf(word);
    const bool learnedOnly =
        !letters.empty() &&
        std::all_of(letters.begin(), letters.end(), [&](const std::string& letter) {
          return std::find(learned.begin(), learned.end(), letter) != learned.end();
        });
    if (learnedOnly && seen.insert(word).second) found.push_back(word);
  }
  return found;
}

std::string madeUpWord(const LetterPairs& pairs, const std::vector<std::string>& learned,
                       const std::string& mustHold, std::mt19937& random) {
  if (learned.empty()) return std::string();
  // The longer of two draws: a lesson of short words gives its keys too few presses.
  const std::size_t span = kMadeUpMaxLetters - kMadeUpMinLetters + 1;
  const std::size_t length = kMadeUpMinLetters + std::max(below(random, span), below(random, span));
  // The focus letter goes at a chosen place and the chain grows from the start
  // through it, so that the pairs around it are pairs of the language too.
  const std::size_t focusAt = mustHold.empty() ? length : below(random, length);
  std::vector<std::string> letters;
  letters.push_back(focusAt == 0 ? mustHold : learned[below(random, learned.size())]);
  while (letters.size() < length) {
    letters.push_back(letters.size() == focusAt
                          ? mustHold
                          : followingLetter(pairs, learned, letters.back(), random));
  }
  std::string word;
  for (const std::string& letter : letters) word += letter;
  return word;
}

LessonWordChoice chooseLessonWords(const std::vector<std::string>& listWords,
                                   const std::vector<std::string>& learned,
                                   const std::string& focus, std::mt19937& random,
                                   const std::vector<std::size_t>& kept) {
  LessonWordChoice choice;
  if (learned.empty()) return choice;
  const LetterPairs pairs = countLetterPairs(listWords);
  std::vector<std::string> candidates = wordsOfLetters(listWords, learned);
  std::set<std::string> madeUp;

  const auto focusWords = [&] {
    std::vector<std::string> holding;
    for (const std::string& word : candidates) {
      if (focus.empty() || wordHolds(word, focus)) holding.push_back(word);
    }
    return holding;
  };
  // Made-up words for the focus key first: they also count toward the different words.
  for (std::size_t tries = 0; focusWords().size() < kLessonMinFocusWords && tries < kLessonWords;
       ++tries) {
    addMadeUp(pairs, learned, focus, random, candidates, madeUp);
  }
  for (std::size_t tries = 0; candidates.size() < kLessonMinDifferentWords && tries < kLessonWords;
       ++tries) {
    addMadeUp(pairs, learned, std::string(), random, candidates, madeUp);
  }

  const std::vector<std::string> holding = focusWords();
  const auto focusCount =
      static_cast<std::size_t>(std::ceil(kLessonFocusShare * static_cast<double>(kLessonWords)));
  // Each word for the focus key holds, where one can, the key the lesson has
  // least of so far as well.
  for (std::size_t picked = 0; picked < focusCount && !holding.empty(); ++picked) {
    const std::string scarce = scarcestLetter(choice.words, learned, kept);
    std::vector<std::string> bothUnused;
    std::vector<std::string> unused;
    for (const std::string& word : holding) {
      if (std::find(choice.words.begin(), choice.words.end(), word) != choice.words.end()) continue;
      unused.push_back(word);
      if (wordHolds(word, scarce)) bothUnused.push_back(word);
    }
    // A word not drawn yet before one drawn again.
    const std::vector<std::string>& from =
        !bothUnused.empty() ? bothUnused : (!unused.empty() ? unused : holding);
    choice.words.push_back(from[below(random, from.size())]);
  }
  // The rest go to the keys the lesson has least of so far, so that every
  // learned key gets its presses.
  while (choice.words.size() < kLessonWords) {
    const std::string scarce = scarcestLetter(choice.words, learned, kept);
    std::vector<std::string> unused;
    std::vector<std::string> used;
    for (const std::string& word : candidates) {
      if (!wordHolds(word, scarce)) continue;
      const bool drawn =
          std::find(choice.words.begin(), choice.words.end(), word) != choice.words.end();
      (drawn ? used : unused).push_back(word);
    }
    if (unused.empty() && used.size() < kLessonMinFocusWords) {
      addMadeUp(pairs, learned, scarce, random, candidates, madeUp);
      if (candidates.back() != choice.words.back() && wordHolds(candidates.back(), scarce)) {
        unused.push_back(candidates.back());
      }
    }
    const std::vector<std::string>& from = unused.empty() ? used : unused;
    if (from.empty()) {
      drawFrom(candidates, 1, random, choice.words);
    } else {
      choice.words.push_back(from[below(random, from.size())]);
    }
  }
  shuffle(choice.words, random);
  choice.madeUp = madeUp.size();
  choice.different = candidates.size();
  return choice;
}
