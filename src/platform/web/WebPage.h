#pragma once
// What the game needs from the web page it runs in: the list its address
// names, the files it reads before the first frame, the browser's storage
// for the best score, and a word to the page when the game ends. Built only
// for the browser.
#include <cstdint>
#include <optional>
#include <string>

// The value of ?words= in the page's address; nothing when it has none.
std::optional<std::string> pageWordsParameter();
// The value of words= after the # of the page's address, a list carried in
// the link itself (encoded as data/WordLink.h reads it); nothing when it has
// none. The browser never sends what follows #.
std::optional<std::string> pageWordLink();
// The page's language, as a tag (fr, de-AT ...): the address's ?lang= when it
// names one the game speaks, else the first of the browser's preferred
// languages that it speaks, else en.
std::string pageLanguage();
// The pace's name: the address's ?pace=, else the one last chosen on the page.
std::string pagePace();
// The keyboard layout to draw: the address's ?keyboard=, else the one the
// browser reports (navigator.keyboard's layout map); nothing without either.
std::optional<std::string> pageKeyboard();
// ?learn=1: lessons, as --learn on the desktop; none when the address has no ?learn=.
std::optional<std::string> pageLearn();
// The value of ?seed= in the page's address, the class's challenge; nothing
// when it has none.
std::optional<std::string> pageSeed();

// Fetches the word list named listName from the page's folder into
// "words.txt" and brings "high.txt" in from the browser's storage (a best
// score of 0 on a first visit), then calls ready(context). A list that cannot
// be fetched is said so on the page and leaves no "words.txt", so start-up
// reports it as the desktop game does; storage the browser refuses is said
// once, and the game plays on without keeping its records. An empty listName
// fetches nothing: the list is in "words.txt" already (a link's).
void preparePageFiles(const std::string& listName, void (*ready)(void*), void* context);

// Tells the page, in its own language, why the list its link carries does not
// play (reason as wordLinkRefusalName gives it), with the checker's report
// when it has one.
void tellPageWordLinkRefused(const std::string& reason, const std::string& report);
// Shows the checker's report of a link's list that plays all the same, until
// the first key.
void showPageWordLinkReport(const std::string& report);

// Writes what the game saved into the browser's storage now, rather than
// when the page closes.
void keepSavedFiles();
// A choice made in the game's Options ("pace" or "language", and its value),
// remembered in the page's storage with the bar's own.
void rememberPageChoice(const std::string& name, const std::string& value);

// Tells the page that the first frame is on the screen.
void tellPageFirstFrame();

// Tells the page that the game has ended with this exit status.
void tellPageGameEnded(int status);

// A challenge's game as the player hands it in.
struct ChallengeResult {
  std::string seed;
  std::int32_t score = 0;
  double wpm = 0.0;
  double accuracy = 0.0;  // a percentage
  std::string ended;      // the local time of its end, ISO 8601 with its offset
};
// Tells the page that a challenge's game is over, for its result line; and
// that a new game has begun, which takes the line away.
void tellPageChallengeOver(const ChallengeResult& result);
void tellPageGameBegun();

// Tells the page whether the player is between games (the start screen, a
// game over) or in one, as it changes: a new build of the page is switched
// to only between games.
void tellPageBetweenGames(bool between);

// Hands what the page's touch buttons and its on-screen keyboard's text field
// gave since the last frame to the game, as SDL's events.
void takePageInput();
