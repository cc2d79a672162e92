#pragma once
// What the game needs from the web page it runs in: the list its address
// names, the files it reads before the first frame, the browser's storage
// for the best score, and a word to the page when the game ends. Built only
// for the browser.
#include <optional>
#include <string>

// The value of ?words= in the page's address; nothing when it has none.
std::optional<std::string> pageWordsParameter();
// The page's language, as a tag (fr, de-AT ...): the address's ?lang= when it
// names one the game speaks, else the first of the browser's preferred
// languages that it speaks, else en.
std::string pageLanguage();
// The pace's name: the address's ?pace=, else the one last chosen on the page.
std::string pagePace();

// Fetches the word list named listName from the page's folder into
// "words.txt" and brings "high.txt" in from the browser's storage (a best
// score of 0 on a first visit), then calls ready(context). A list that cannot
// be fetched is said so on the page and leaves no "words.txt", so start-up
// reports it as the desktop game does; storage the browser refuses is said
// once, and the game plays on without keeping its records.
void preparePageFiles(const std::string& listName, void (*ready)(void*), void* context);

// Writes what the game saved into the browser's storage now, rather than
// when the page closes.
void keepSavedFiles();

// Tells the page that the first frame is on the screen.
void tellPageFirstFrame();

// Tells the page that the game has ended with this exit status.
void tellPageGameEnded(int status);
