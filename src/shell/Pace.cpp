// The four paces: what each asks of the player as a game goes on.
#include "shell/Pace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kCharactersPerWpmWord = 5.0;  // the progress page's word
// A falling word's top travels this far from the top of the play area to its floor.
constexpr double kFallDistance = 475.0;
// Two words spawned one attempt apart must be clear of each other at the top,
// or the second lands on the first at once and the pile reaches the top.
constexpr double kLeastSpawnGap = 40.0;
constexpr double kFastestFall = 500.0;
constexpr double kShortestGap = 1.0;  // a counted second: words never come two at once

const PaceDemand kNormal{100.0f, 5.0};

// A beginner's pace: a word's fall lasts about 40 s.
const PaceDemand kGentle{12.0f, 14.0};

// Rising: every kRisingSeconds of play the pace asks e times as much.
constexpr double kRisingSeconds = 540.0;

// Adaptive.
// A newcomer is taken for this fast (words a minute), or for less when the
// list's words are so short that this would ask more than normal does.
constexpr double kNewcomerWpm = 7.0;
constexpr double kSlowestNewcomerWpm = 1.0;
// The pace asks for the measured speed and a few words a minute more; while
// no word lands the player has room to spare, and it asks half as much again.
constexpr double kAboveMeasured = 1.0;
constexpr double kAboveKeepingUp = 1.5;
constexpr double kAboveWpm = 4.5;
constexpr double kWordsInFall = 5.0;  // a fall lasts this many words at the pace's speed
constexpr double kReactionSeconds = 0.5;
constexpr double kSlowestFall = 4.0;

PaceDemand risingDemand(double playSeconds) {
  const double more = std::exp(std::max(playSeconds, 0.0) / kRisingSeconds);
  PaceDemand demand;
  demand.fallSpeed = static_cast<float>(std::min(kNormal.fallSpeed * more, kFastestFall));
  demand.secondsBetweenWords = std::max(kNormal.secondsBetweenWords / more, kShortestGap);
  return demand;
}

// A typist of wpm words a minute: a word every so many seconds, each given a
// fall of several such words to be typed in.
PaceDemand demandFor(double wpm, double charactersPerWord) {
  const double charactersPerSecond = std::max(wpm, 1.0) * kCharactersPerWpmWord / kSecondsPerMinute;
  const double secondsPerWord = charactersPerWord / charactersPerSecond;
  PaceDemand demand;
  demand.secondsBetweenWords = std::max(secondsPerWord, kShortestGap);
  double speed = kFallDistance / (secondsPerWord * kWordsInFall + kReactionSeconds);
  // Carried seconds make some gaps a counted second shorter than asked.
  speed = std::max(speed, kLeastSpawnGap / std::floor(demand.secondsBetweenWords));
  demand.fallSpeed = static_cast<float>(std::clamp(speed, kSlowestFall, kFastestFall));
  return demand;
}

}  // namespace

std::optional<PaceKind> paceNamed(const std::string& name) {
  for (PaceKind kind : {PaceKind::gentle, PaceKind::normal, PaceKind::rising, PaceKind::adaptive}) {
    if (name == paceName(kind)) return kind;
  }
  return std::nullopt;
}

const char* paceName(PaceKind kind) {
  switch (kind) {
    case PaceKind::gentle:
      return "gentle";
    case PaceKind::rising:
      return "rising";
    case PaceKind::adaptive:
      return "adaptive";
    case PaceKind::normal:
      break;
  }
  return "normal";
}

void Pace::startGame() {
  charactersBySecond_.fill(0.0);
  landedBySecond_.fill(0);
  secondsSampled_ = 0;
}

void Pace::update(double playSeconds, double charactersRight, int wordsLanded) {
  playSeconds = std::max(playSeconds, 0.0);
  // A new game counts its play from 0 again.
  if (playSeconds < playSeconds_) startGame();
  playSeconds_ = playSeconds;
  charactersRight_ = charactersRight;
  wordsLanded_ = wordsLanded;
  while (secondsSampled_ <= static_cast<int>(playSeconds)) {
    const std::size_t slot = static_cast<std::size_t>(secondsSampled_) % charactersBySecond_.size();
    charactersBySecond_[slot] = secondsSampled_ == 0 ? 0.0 : charactersRight;
    landedBySecond_[slot] = secondsSampled_ == 0 ? 0 : wordsLanded;
    secondsSampled_ += 1;
  }
  switch (kind) {
    case PaceKind::gentle:
      now = kGentle;
      return;
    case PaceKind::rising:
      now = risingDemand(playSeconds);
      return;
    case PaceKind::adaptive:
      now = demandFor(measuredWpm() * (keepingUp() ? kAboveKeepingUp : kAboveMeasured) + kAboveWpm,
                      charactersPerWord);
      return;
    case PaceKind::normal:
      break;
  }
  now = kNormal;
}

namespace {

// The speed that, with the margin above it, asks what the normal pace asks
// of this list, a word every five seconds, is the most a newcomer is taken for.
double newcomerWpm(double charactersPerWord) {
  const double normalWpm = charactersPerWord / kCharactersPerWpmWord *
                           (kSecondsPerMinute / kNormal.secondsBetweenWords);
  const double noFasterThanNormal = (normalWpm - kAboveWpm) / kAboveKeepingUp;
  return std::clamp(noFasterThanNormal, kSlowestNewcomerWpm, kNewcomerWpm);
}

}  // namespace

double Pace::measuredWpm() const {
  const double start = recentWpm > 0.0 ? recentWpm : newcomerWpm(charactersPerWord);
  // The window's first second, and what had been typed right by then.
  const int lastSecond = secondsSampled_ - 1;
  const int firstSecond = std::max(lastSecond - kWindowSeconds, 0);
  const double before =
      charactersBySecond_[static_cast<std::size_t>(firstSecond) % charactersBySecond_.size()];
  const double played = std::max(playSeconds_ - firstSecond, 0.0);
  const double notPlayed = std::max(kWindowSeconds - played, 0.0);
  const double words =
      (charactersRight_ - before) / kCharactersPerWpmWord + start * notPlayed / kSecondsPerMinute;
  return words / ((played + notPlayed) / kSecondsPerMinute);
}

bool Pace::keepingUp() const {
  const int lastSecond = secondsSampled_ - 1;
  const int firstSecond = std::max(lastSecond - kWindowSeconds, 0);
  return wordsLanded_ ==
         landedBySecond_[static_cast<std::size_t>(firstSecond) % landedBySecond_.size()];
}
