// The falling-word pass: each word falls, lands on the floor or the pile, and
// is destroyed when its text is typed or the special word is; then the
// removal that scores what was destroyed.
#include <algorithm>

#include "base/Utf8.h"
#include "shell/Game.h"
#include "shell/TypingMarks.h"

namespace {

// Whole pixels, edges included: touching counts as landing.
bool boxesTouch(const TextBlock& a, const TextBlock& b) {
  return a.AABB.x <= b.AABB.x + b.AABB.w && a.AABB.x + a.AABB.w >= b.AABB.x &&
         a.AABB.y <= b.AABB.y + b.AABB.h && a.AABB.y + a.AABB.h >= b.AABB.y;
}

}  // namespace

void Game::updateFallingWords() {
  for (std::size_t i = 0; i < fallingWords.size(); ++i) {
    TextBlock& word = fallingWords[i];
    const bool wasFalling = word.moving;
    // Every falling word takes the pace of the moment: at speeds of their own
    // a later word would catch an earlier one and stop on it in the air.
    word.speedY = pace.now.fallSpeed;
    if (!word.isDead) word.update(motionSeconds());
    if (word.moving) {
      showGetReady = false;
      for (std::size_t j = i; j-- > 0;) {
        if (boxesTouch(word, fallingWords[j])) {
          word.moving = false;
          break;
        }
      }
      if (!word.isDead && typedText == word.word) {
        word.isDead = true;
        sounds.playWordTyped();
        hits.emplace_back(word.AABB.x, word.AABB.y, hitAnimationData);
        typedText.clear();
      }
      if (typedText == kSpecialWord) {
        hits.emplace_back(word.AABB.x, word.AABB.y, hitAnimationData);
        specialWordUsed = true;
        word.isDead = true;
        sounds.playSpecialWord();
        typedText.clear();
      }
    }
    if (wasFalling && !word.moving && !word.isDead) playStats.wordLanded(word.word);
  }
}

void Game::markTypedLetters() {
  // From the text the line shows this frame, so the line and the words agree.
  const std::string& shown = inputLine->text;
  // A text a word took this frame (its explosion, or VORTLE's) was right to
  // its end, though no falling word starts with it any more.
  const bool taken = typedText.empty() && !shown.empty();
  const std::size_t wrong = taken ? std::string::npos : wrongPartStart(shown, fallingWords);
  inputLine->wrongFrom = wrong == std::string::npos ? InputLine::kAllRight : wrong;
  for (TextBlock& word : fallingWords) {
    word.litLetters = static_cast<std::int64_t>(litLetterCount(shown, word));
  }
}

void Game::removeDestroyed() {
  for (const TextBlock& word : fallingWords) {
    if (!word.isDead) continue;
    // A point a character, as the word shows: ÉCOLE is five, not six.
    const auto length = static_cast<std::int32_t>(characterCount(word.word));
    if (specialWordUsed) {
      scoreTally.chargeSpecialWord(length);
    } else {
      scoreTally.addWord(length);
      playStats.wordTyped(word.word);
    }
  }
  fallingWords.erase(std::remove_if(fallingWords.begin(), fallingWords.end(),
                                    [](const TextBlock& word) { return word.isDead; }),
                     fallingWords.end());
  hits.erase(
      std::remove_if(hits.begin(), hits.end(), [](const Hit& hit) { return hit.isFinished; }),
      hits.end());
}
