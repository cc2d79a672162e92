// The game's side of its web page: the address's word list, files fetched and
// stored in the browser, and the end of the game.
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/PageInput.h"

namespace {

// The page's own script (web/page.js) does the asynchronous work; these are
// the calls into it.

// One of the page's settings as a string the caller frees, or null: the
// address's words= and seed=, the pace chosen, the page's language.
EM_JS(char*, vortlePageSetting, (const char* name), {
  var which = UTF8ToString(name);
  var value = which === 'words' || which === 'seed' || which === 'learn'
                ? new URLSearchParams(location.search).get(which)
            : which === 'pace' ? Module.vortlePage.chosenPace()
            : which === 'link' ? Module.vortlePage.wordLink()
            : which === 'keyboard' ? Module.vortlePage.keyboardLayout()
            : Module.vortlePage.language();
  if (value === null) return 0;
  // A NUL would end the string here and the seed would play as its start:
  // it goes over as another control character, which the game refuses.
  if (which === 'seed') value = value.split(String.fromCharCode(0)).join(String.fromCharCode(127));
  var length = lengthBytesUTF8(value) + 1;
  var copy = _malloc(length);
  stringToUTF8(value, copy, length);
  return copy;
});

// EM_JS takes parameter names from its declaration: a function pointer needs a name of its own.
using PageReady = void (*)(void*);

EM_JS(void, vortlePreparePageFiles, (const char* listName, PageReady ready, void* context), {
  Module.vortlePage.prepareFiles(UTF8ToString(listName), function() {
    dynCall('vi', ready, [context]);
  });
});

EM_JS(void, vortleKeepSavedFiles, (), { Module.vortlePage.keepSavedFiles(); });

EM_JS(void, vortleRememberPageChoice, (const char* name, const char* value), {
  Module.vortlePage.rememberChoice(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, vortleTellPageWordLinkRefused, (const char* reason, const char* report), {
  Module.vortlePage.wordLinkRefused(UTF8ToString(reason), UTF8ToString(report));
});

EM_JS(void, vortleShowPageWordLinkReport, (const char* report), {
  Module.vortlePage.wordLinkReport(UTF8ToString(report));
});

EM_JS(void, vortleTellPageFirstFrame, (), { Module.vortlePage.firstFrame(); });

EM_JS(void, vortleTellPageGameEnded, (int status), { Module.vortlePage.gameEnded(status); });

EM_JS(void, vortleTellPageChallengeOver,
      (const char* seed, int score, double wpm, double accuracy, const char* ended), {
  Module.vortlePage.challengeOver({seed: UTF8ToString(seed), score: score, wpm: wpm,
                                   accuracy: accuracy, ended: UTF8ToString(ended)});
});

EM_JS(void, vortleTellPageGameBegun, (), { Module.vortlePage.gameBegun(); });

EM_JS(void, vortleTellPageBetweenGames, (bool between), { Module.vortlePage.betweenGames(!!between); });

// What the page's touch buttons and text field gave since the last frame, as
// entries for pushPageInput, in a string the caller frees; null for nothing.
EM_JS(char*, vortleTakePageInput, (), {
  var entries = Module.vortlePage.takeInput();
  if (!entries) return 0;
  var length = lengthBytesUTF8(entries) + 1;
  var copy = _malloc(length);
  stringToUTF8(entries, copy, length);
  return copy;
});

std::optional<std::string> pageSetting(const char* name) {
  char* value = vortlePageSetting(name);
  if (value == nullptr) return std::nullopt;
  std::string copy(value);
  std::free(value);
  return copy;
}

}  // namespace

std::optional<std::string> pageWordsParameter() {
  return pageSetting("words");
}

std::optional<std::string> pageWordLink() {
  return pageSetting("link");
}

std::string pageLanguage() {
  return pageSetting("language").value_or("en");
}

std::string pagePace() {
  return pageSetting("pace").value_or("normal");
}

std::optional<std::string> pageKeyboard() {
  return pageSetting("keyboard");
}

std::optional<std::string> pageLearn() {
  return pageSetting("learn");
}

std::optional<std::string> pageSeed() {
  return pageSetting("seed");
}

void preparePageFiles(const std::string& listName, void (*ready)(void*), void* context) {
  vortlePreparePageFiles(listName.c_str(), ready, context);
}

void tellPageWordLinkRefused(const std::string& reason, const std::string& report) {
  vortleTellPageWordLinkRefused(reason.c_str(), report.c_str());
}

void showPageWordLinkReport(const std::string& report) {
  vortleShowPageWordLinkReport(report.c_str());
}

void keepSavedFiles() {
  vortleKeepSavedFiles();
}

void rememberPageChoice(const std::string& name, const std::string& value) {
  vortleRememberPageChoice(name.c_str(), value.c_str());
}

void tellPageFirstFrame() {
  vortleTellPageFirstFrame();
}

void tellPageGameEnded(int status) {
  vortleTellPageGameEnded(status);
}

void tellPageChallengeOver(const ChallengeResult& result) {
  vortleTellPageChallengeOver(result.seed.c_str(), result.score, result.wpm, result.accuracy,
                              result.ended.c_str());
}

void tellPageGameBegun() {
  vortleTellPageGameBegun();
}

void tellPageBetweenGames(bool between) {
  vortleTellPageBetweenGames(between);
}

void takePageInput() {
  char* entries = vortleTakePageInput();
  if (entries == nullptr) return;
  pushPageInput(entries);
  std::free(entries);
}
