// The keyboard under the play picture: F2, the window growing with it, its drawing.
#include "shell/Game.h"

void Game::toggleKeyboard() {
  showKeyboard(!keyboardGuide.shown);
  // Kept with the other choices, so the next start opens as this one was left.
  settings.keyboardShown = keyboardGuide.shown;
  savePlayerSettings(settingsPath, settings);
}

void Game::showKeyboard(bool shown) {
  keyboardGuide.shown = shown && keyboard && keyboard->ready();
  const std::int32_t height = keyboardGuide.pictureHeight();
  if (input) input->pictureHeight = height;
  host.setPictureHeight(height);
}

void Game::drawKeyboard() {
  if (keyboardGuide.shown && keyboard) keyboard->draw(keyboardGuide.lit);
}
