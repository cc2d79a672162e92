/*
 * Compares the list of played files before and after some frames to check which sounds are heard
 * and when. A click only sets a flag, and the next frame turns that flag into one sound, so a
 * click needs two frames to be heard and several clicks in a frame share one sound.
 */
#include "GameTestFixture.h"

TEST_F(GameTest, AButtonClickIsHeardOneFrameLater) {
  const std::size_t before = h.played.size();
  pushLeftClick(600, 240);  // Options
  h.frame();
  EXPECT_EQ(h.played.size(), before) << "not in the frame of the click";
  EXPECT_TRUE(game().gameState.playSelectSound);
  h.frame();
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"sounds/option_select.wav"});
  EXPECT_FALSE(game().gameState.playSelectSound);
}

TEST_F(GameTest, SeveralClicksInOneFrameGiveOneSound) {
  const std::size_t before = h.played.size();
  pushLeftClick(600, 240);  // opens Options
  pushLeftClick(750, 320);  // picks "animals"
  h.frame();
  h.frame();
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"sounds/option_select.wav"});
  EXPECT_EQ(game().gameState.category, "animals");
}

TEST_F(GameTest, TheMusicOptionSilencesAndRestartsTheMusic) {
  pushLeftClick(600, 240);  // opens Options
  h.frame();
  pushLeftClick(750, 495);  // music off
  h.frame();
  EXPECT_FALSE(game().gameState.musicOn);
  EXPECT_TRUE(game().sounds.musicSilenced);
  // The sound of the click that turned the music off is still due, so it is the one entry expected
  // in the next 500 ms.
  const std::size_t before = h.played.size();
  h.runFor(500);
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"sounds/option_select.wav"})
      << "nothing restarts the music while it is off";
  pushLeftClick(750, 495);  // music on again: from the top
  h.frame();
  EXPECT_TRUE(game().gameState.musicOn);
  EXPECT_EQ(h.played.back(), "sounds/background_music.mp3");
  EXPECT_FALSE(game().sounds.musicSilenced);
}
