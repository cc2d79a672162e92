#pragma once
// Where the game's 800 x 600 picture (800 x 780 with the keyboard under it)
// sits in a window of any size, and which game pixel a click in that window
// lands on. Plain arithmetic: the OpenGL
// viewport and the mouse both take it from here, so a button is hit exactly
// where it is drawn.
#include <cstdint>

struct WindowFit {
  // The largest whole --scale there is.
  static constexpr std::int32_t kMaxScale = 4;

  std::int32_t windowWidth = 800;  // the window, in its own pixels
  std::int32_t windowHeight = 600;
  // The picture inside it: top-left corner and size, in window pixels. What
  // lies around it is a black bar.
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 800;
  std::int32_t height = 600;
  // The game's picture in its own pixels: 800 wide, 600 high or taller when
  // the keyboard is shown under the play picture.
  std::int32_t pictureHeight = 600;

  // The picture scaled by the largest factor, whole or not, that keeps its
  // shape (4:3 for 800 x 600) inside the window, centred (an odd pixel left
  // over goes to the right or bottom bar). A window of exactly 800 N x
  // pictureHeight N gets factor N and no bars.
  static WindowFit forWindow(std::int32_t windowWidth, std::int32_t windowHeight,
                             std::int32_t pictureHeight = 600);

  // The largest whole factor, 1 to kMaxScale, whose 800 N x 600 N picture
  // fits an area of usable pixels once the window manager's frame (its
  // left + right and top + bottom sizes) is added around it; 1 when nothing
  // bigger fits.
  static std::int32_t largestWholeScale(std::int32_t usableWidth, std::int32_t usableHeight,
                                        std::int32_t frameWidth, std::int32_t frameHeight,
                                        std::int32_t pictureHeight = 600);

  // The game pixel under the window pixel (x, y): the one whose area covers
  // that pixel's centre, which is the game pixel drawn there. False when
  // (x, y) is on a bar or outside the window: it lands on nothing.
  bool toGame(std::int32_t x, std::int32_t y, std::int32_t& gameX, std::int32_t& gameY) const;

  // Rows of the window below the picture: the bottom of OpenGL's viewport,
  // which counts from the window's bottom edge.
  std::int32_t viewportBottom() const { return windowHeight - top - height; }
};
