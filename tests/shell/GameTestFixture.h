#pragma once
#include <gtest/gtest.h>

#include "GameHarness.h"

// A game started in a scratch folder holding every file it loads.
class GameTest : public ::testing::Test {
 protected:
  static constexpr const char* kWords =
      "#ANIMALS\nCAT\n#PLACES\nPARIS\n#THINGS\nLAMP\n#TRANSPORTATION\nBUS\n#MUSIC\nDRUM\n"
      "#ANIME\nMECHA\n";

  void SetUp() override {
    writeGameFiles(dir.path, kWords, highScoreFile());
    ASSERT_EQ(h.startUp(), 0);
  }
  virtual std::string highScoreFile() { return "100\nOLD"; }

  Game& game() { return h.game; }
  // Right held for one frame: a new game, playing.
  void startPlaying() { h.tapHeld(kScancodeRight); }
  std::vector<std::string> soundsSince(std::size_t from) const {
    return {h.played.begin() + static_cast<std::ptrdiff_t>(from), h.played.end()};
  }

  ScratchDir dir{"game"};
  GameHarness h;
};
