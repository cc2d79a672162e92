// Vortle: type the falling words before the pile reaches the top.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "data/WordLink.h"
#include "data/WordListName.h"
#include "platform/Draw.h"
#include "platform/TextureLoader.h"
#include "platform/web/WebPage.h"
#endif

// On Windows SDL's own WinMain calls this file's main, renamed SDL_main:
// the header gives it the C name that WinMain looks for.
#include <SDL_main.h>

#include "base/GameFiles.h"
#include "base/GlyphSet.h"
#include "data/WordListCheck.h"
#include "platform/Console.h"
#include "platform/Failure.h"
#include "platform/PlayerFolder.h"
#include "platform/SystemKeyboard.h"
#include "platform/SystemLanguage.h"
#include "platform/TextureLoader.h"
#include "platform/gl/SdlHost.h"
#include "shell/CommandLine.h"
#include "shell/Game.h"
#include "shell/PlayerSettings.h"
#include "shell/LessonReport.h"
#include "shell/ProgressReport.h"
#include "shell/SoundCues.h"

namespace {

// Start-up reads and decodes pictures of up to a megabyte each into buffers
// it frees at once. Left to itself, glibc serves such buffers from the heap
// after the first one is freed, and what they held stays resident for the
// rest of the game (about 2 MiB). Mapped on their own, they go back to the
// system when freed.
#ifdef __GLIBC__
constexpr int kOwnMappingBytes = 128 * 1024;
#endif
// Arguments, or a page's address, the game refuses.
constexpr int kUsageStatus = 2;

// The list's name as the checker shows it: the default is named by its full
// path, so a player sees which words.txt was meant.
std::string shownWordsFile(const CommandLine& line) {
  if (line.wordsFileNamed) return line.wordsFile;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(line.wordsFile, error);
  return error ? line.wordsFile : absolute.string();
}

// The accented capitals whose tile the pictures in the working folder lack:
// a folder made before they were drawn plays them as white squares.
std::vector<std::string> missingTiles() {
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < kAccentedCapitalCount; ++i) {
    std::error_code error;
    if (!std::filesystem::exists(gameFilePath(nthFile(GameFileId::letterAGrave, i)), error)) {
      missing.push_back(kAccentedCapitals[i]);
    }
  }
  return missing;
}

#ifdef __EMSCRIPTEN__
// In a browser the page's own loop runs each frame, after main has returned:
// what the frames use is made once and lives as long as the page.
struct BrowserGame {
  SoundCues sounds;
  SdlHost host;
  std::optional<Game> game;
  std::string keptHighScore;  // the save last written to the browser's storage
  std::int32_t keptGames = 0;  // games of history.csv written to the browser's storage
  std::int32_t keptChoices = 0;  // choices made in Options, told to the page
  std::string listName;        // the list the address asked for, played as words.txt
  PaceKind pace = PaceKind::normal;
  std::optional<std::string> seed;  // the address's challenge
  LayoutName keyboard = LayoutName::us;  // the keyboard F2 shows
  bool learn = false;                    // ?learn=1: lessons
  bool challengeOverShown = false;  // the page shows this game's result line
  std::optional<bool> betweenGamesShown;  // as the page was last told
  bool frameShown = false;
  bool restLoaded = false;  // pictures and sounds, in the frame after the first: see loadRestLate
};

void endInBrowser(BrowserGame& page, int status) {
  page.sounds.system.close();
  page.host.shutDown();
  tellPageGameEnded(status);
}

// The first frame waits only for what it draws. Opening the browser's audio
// takes about a quarter of a second, and the browser plays nothing before the
// player's first key or click anyway; reading the pictures the start screen
// does not show took another tenth. Both come once the first frame is on the
// screen, before the game reads any input, and the music the game asked for
// at start-up starts then.
void loadRestLate(BrowserGame& page) {
  fillReservedTextures();
  page.sounds.loadSounds();
  if (!page.sounds.musicSilenced) page.sounds.startMusic();
  page.restLoaded = true;
}

// A challenge's game over puts its result on the page, to be handed in;
// the next game takes it away.
void tellPageOfChallenge(BrowserGame& page) {
  const Game& game = *page.game;
  if (!game.challenge.seed || game.gameOver == page.challengeOverShown) return;
  page.challengeOverShown = game.gameOver;
  if (!game.gameOver) {
    tellPageGameBegun();
    return;
  }
  const GameSummary summary = game.gameSummary();
  tellPageChallengeOver(ChallengeResult{summary.seed, summary.score, summary.wpm,
                                        summary.accuracy, summary.ended});
}

// Whether the player is between games, said to the page as it changes.
void tellPageOfPlay(BrowserGame& page) {
  const Game& game = *page.game;
  const bool between = game.gameOver || (game.paused && game.onStartScreen);
  if (page.betweenGamesShown == between) return;
  page.betweenGamesShown = between;
  tellPageBetweenGames(between);
}

// One frame; a save is put into the browser's storage in the frame that made it.
void browserFrame(void* context) {
  BrowserGame& page = *static_cast<BrowserGame*>(context);
  takePageInput();
  // A frame is on the screen only once the frame that drew it has returned.
  if (page.frameShown && !page.restLoaded) loadRestLate(page);
  const bool goOn = page.game->runFrame();
  if (!page.frameShown) {
    tellPageFirstFrame();
    page.frameShown = true;
  }
  if (page.game->lastSavedHighScore != page.keptHighScore ||
      page.game->history.gamesSaved != page.keptGames) {
    keepSavedFiles();
    page.keptHighScore = page.game->lastSavedHighScore;
    page.keptGames = page.game->history.gamesSaved;
  }
  // The page keeps the choices made in Options with its bar's, in its own
  // storage: settings.txt in the page's folder is not read at its start.
  if (page.game->choicesTaken != page.keptChoices) {
    const PlayerSettings& chosen = page.game->settings;
    if (chosen.pace) rememberPageChoice("pace", paceName(*chosen.pace));
    if (chosen.language) rememberPageChoice("language", languageCode(*chosen.language));
    page.keptChoices = page.game->choicesTaken;
  }
  tellPageOfChallenge(page);
  tellPageOfPlay(page);
  if (goOn) return;
  emscripten_cancel_main_loop();
  endInBrowser(page, page.game->exitStatus);
}

// Start-up as on the desktop, once the page has fetched the word list and
// read the browser's storage.
void startInBrowser(void* context) {
  BrowserGame& page = *static_cast<BrowserGame*>(context);
  if (const int status = page.host.open()) {
    tellPageGameEnded(status);
    return;
  }
  page.game.emplace(page.host, page.sounds);
  page.game->history.wordListName = page.listName;
  page.game->pace.kind = page.pace;
  page.game->language = languageOfLocale(pageLanguage());
  page.game->challenge.seed = page.seed;
  page.game->keyboardGuide.layout = page.keyboard;
  page.game->lessons.enabled = page.learn;
  readPicturesWhenFirstDrawn(true);
  if (const int status = page.game->startUp()) {
    endInBrowser(page, status);
    return;
  }
  // 0 frames a second: the browser's own pace, its display's refresh.
  emscripten_set_main_loop_arg(browserFrame, &page, 0, 0);
}

// The history's name for a list carried in the address: never a list file's,
// which ends in .txt.
constexpr const char* kLinkedWordListName = "link";

// The list the address carries after #words=, decoded and checked as
// --check-words checks a file, then written where the game reads its list;
// what the checker found is shown over the start screen. One that cannot
// play is said on the page instead. No list is fetched either way.
bool placeLinkedWordList(const std::string& encoded) {
  const LinkedWordList linked = readWordLink(encoded, missingTiles());
  std::ostringstream report;
  if (!linked.problems.empty()) {
    reportWordList(linked.list, linked.problems, kLinkedWordListName, report);
  }
  if (linked.refusal != WordLinkRefusal::none) {
    tellPageWordLinkRefused(wordLinkRefusalName(linked.refusal), report.str());
    return false;
  }
  std::ofstream(gameFilePath(GameFileId::wordList), std::ios::binary) << linked.text;
  if (!linked.problems.empty()) showPageWordLinkReport(report.str());
  return true;
}

// An address the game cannot play: why, among the page's messages, and the
// page told the game has stopped as a refused command line does.
int refuseInBrowser(const std::string& message) {
  std::fputs(message.c_str(), stdout);
  tellPageGameEnded(kUsageStatus);
  return kUsageStatus;
}

int playInBrowser() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A list in the link outranks a name in ?words=, which is then neither
  // checked nor fetched.
  const std::optional<std::string> link = pageWordLink();
  const std::optional<std::string> asked = link ? std::nullopt : pageWordsParameter();
  if (asked && !isPlainWordListName(*asked)) return refuseInBrowser(refusedWordListMessage(*asked));
  if (link && !placeLinkedWordList(*link)) {
    tellPageGameEnded(kUsageStatus);
    return kUsageStatus;
  }
  // The page's language: ?lang=, else the browser's preferred languages.
  readPicturesInLanguage(pictureFolder(languageOfLocale(pageLanguage())));
  const std::string paceName = pagePace();
  const std::optional<PaceKind> pace = paceNamed(paceName);
  if (!pace) {
    return refuseInBrowser("vortle: the page's pace is gentle, normal, rising or adaptive, not '" +
                           paceName + "'\n");
  }
  const std::optional<std::string> seed = pageSeed();
  const std::string seedRefusal = seed ? seedProblem(*seed) : std::string();
  if (!seedRefusal.empty()) return refuseInBrowser("vortle: the page's seed: " + seedRefusal + "\n");
  const std::optional<std::string> keyboardName = pageKeyboard();
  const std::optional<LayoutName> keyboard =
      keyboardName ? layoutNamed(*keyboardName) : std::optional<LayoutName>(LayoutName::us);
  if (!keyboard) {
    return refuseInBrowser("vortle: the page's keyboard is us, uk, fr, de or es, not '" +
                           *keyboardName + "'\n");
  }
  // Never freed: the page's loop uses it until the page closes.
  auto* page = new BrowserGame;
  page->pace = *pace;
  page->keyboard = *keyboard;
  page->learn = pageLearn().value_or("0") == "1";
  page->seed = seed;
  page->listName = link ? kLinkedWordListName : asked.value_or(kDefaultWordListName);
  preparePageFiles(link ? "" : page->listName, startInBrowser, page);
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // A page has no command line; its address may name the word list.
  (void)argc;
  (void)argv;
  return playInBrowser();
#endif
  // Every option is settled before SDL starts: none of them opens a window.
  CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // The game's own messages too, as on Linux, when started from a console.
  attachParentConsole();
  // The game's pictures speak the language asked for, else the system's.
  Language language = line.language.value_or(systemLanguage());
  readPicturesInLanguage(pictureFolder(language));
  if (line.action == CommandLine::Action::play || line.action == CommandLine::Action::checkWords ||
      line.action == CommandLine::Action::progress) {
    const std::string problem = line.action == CommandLine::Action::progress
                                    ? enterPlayerFolder(line.historyFile, line.historyFileNamed,
                                                        shippedWordList(language))
                                    : enterPlayerFolder(line.wordsFile, line.wordsFileNamed,
                                                        shippedWordList(language));
    if (!problem.empty()) {
      std::cerr << "vortle: " << problem << '\n';
      return kFailureStatus;
    }
  }
  // The pace and language chosen in Options at an earlier start, in the
  // player's folder; --pace and --lang win for this run.
  PlayerSettings settings;
  if (line.action == CommandLine::Action::play) {
    settings = loadPlayerSettings(kSettingsFileName);
    if (!line.language && settings.language && *settings.language != language) {
      language = *settings.language;
      readPicturesInLanguage(pictureFolder(language));
    }
  }
  switch (line.action) {
    case CommandLine::Action::refuse:
      std::cerr << usageLine(line);
      return kUsageStatus;
    case CommandLine::Action::help:
      std::cout << helpText();
      return 0;
    case CommandLine::Action::version:
      std::cout << versionText();
      return 0;
    case CommandLine::Action::checkWords:
      return checkWordFile(line.wordsFile, shownWordsFile(line), std::cout, std::cerr,
                           missingTiles());
    case CommandLine::Action::progress: {
      const int status =
          reportProgress(line.historyFile, std::cout, std::cerr, line.historyFileNamed);
      if (status == 0) {
        reportLessonStage(std::cout, std::cerr,
                          secondsPerKeyAt(line.learnTargetWpm.value_or(kDefaultLearnTargetWpm)));
      }
      return status;
    }
    case CommandLine::Action::play:
      break;
  }

#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  // Line by line, so what was reported survives a kill.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SdlHost::leaveSignalsAlone();
  // Sound comes up before the window, so the window appears with music ready.
  SoundCues sounds;
  sounds.loadSounds();

  SdlHost host;
  if (const int status = host.open(line.window)) return status;

  Game game(host, sounds);
  game.wordFile = line.playWordsFile;
  game.pace.kind = line.paceNamed ? line.pace : settings.pace.value_or(line.pace);
  game.language = language;
  game.settings = settings;
  game.challenge.seed = line.seed;
  // Asked of SDL once the window is open: its layout comes with the video.
  game.keyboardGuide.layout = line.keyboard.value_or(systemKeyboardLayout());
  game.keyboardGuide.shown = settings.keyboardShown.value_or(false);
  // --learn, or lessons chosen in Options unless --pace asks for a pace.
  game.lessons.enabled = line.learn || (!line.paceNamed && settings.lessons.value_or(false));
  if (line.learnTargetWpm) game.lessons.secondsPerKey = secondsPerKeyAt(*line.learnTargetWpm);
  int status = game.startUp();
  if (status == 0) status = game.run();
  sounds.system.close();
  host.shutDown();
  return status;
}
