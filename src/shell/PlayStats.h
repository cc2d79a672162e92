#pragma once
// What the player's typing did in one game: the counts behind a line of
// history.csv. Fed by the typing step and the falling-word pass; nothing
// here draws or saves.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "objects/TextBlock.h"

class PlayStats {
 public:
  // A game began: every count from zero, and counting on.
  void start();
  // Counted seconds of a frame in which the game updated.
  void addPlayTime(double seconds);
  // One character key entered the typed text, which read `before` and now
  // reads `after`. Right when `after` starts, or is, the text of a word still
  // falling; when wrong, the character that was due is missed: the next one
  // of the oldest falling word that `before` started. pressedAt: seconds on
  // the game's clock when its key went down, which times the typing speed.
  void keystroke(const std::string& before, const std::string& after,
                 const std::vector<TextBlock>& words, double pressedAt);
  // A word destroyed by typing its text (not by VORTLE): the characters the
  // typed text held when it matched are the word's.
  void wordTyped(const std::string& word);
  void wordLanded(const std::string& word);

  // Characters typed right / 5, per minute of play time; 0 with no play time.
  double wordsPerMinute() const;
  // Typing speed: the characters of the words typed right / 5, per minute of
  // typing time. A word of n >= 2 characters was typed in the time from the
  // press of its first character's key to its last's, times n / (n - 1),
  // which counts the gap before the first key as one more; words of one
  // character have no time and are left out. 0 with no typing time.
  double typingWordsPerMinute() const;
  // Right keystrokes as a percentage of all; 0 with none.
  double accuracyPercent() const;
  // The missed characters, most first; ties in the order first missed.
  std::vector<std::pair<std::string, std::int32_t>> missedKeysMostFirst() const;

  bool counting = false;  // between a game's start and its end
  double playSeconds = 0.0;
  std::int64_t charactersRight = 0;
  std::int32_t wordsTyped = 0;
  std::int32_t wordsLanded = 0;
  std::int64_t keystrokes = 0;
  std::int64_t rightKeystrokes = 0;
  double typingSeconds = 0.0;         // the typing time of the timed words
  std::int64_t typingCharacters = 0;  // their characters
  // Each missed character with how often, in the order first missed.
  std::vector<std::pair<std::string, std::int32_t>> missedKeys;
  // Where each character is in missedKeys, so that counting a wrong
  // keystroke never walks them all.
  std::unordered_map<std::string, std::size_t> missedKeyPlace;
  std::vector<std::string> missedWords;  // in landing order

 private:
  // When each character of the typed text was pressed, in seconds: kept
  // beside the text as keystrokes extend it, cut back to its length when
  // Backspace, Return or a match shortened it meanwhile.
  std::vector<double> pressTimes_;
};
