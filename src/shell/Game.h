#pragma once
// The one game object: owns every long-lived object, builds them in their
// fixed order and runs the game one frame at a time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/GameState.h"
#include "base/Host.h"
#include "data/SettingsFile.h"
#include "data/WordList.h"
#include "objects/Animation.h"
#include "objects/Hit.h"
#include "objects/InputLine.h"
#include "objects/TextBlock.h"
#include "platform/Draw.h"
#include "platform/InputSnapshot.h"
#include "platform/TextureTable.h"
#include "shell/BestScoreSave.h"
#include "shell/Challenge.h"
#include "shell/KeyboardGuide.h"
#include "shell/Lessons.h"
#include "shell/Pace.h"
#include "shell/PlayStats.h"
#include "shell/PlayerSettings.h"
#include "shell/ProgressHistory.h"
#include "shell/ScoreTally.h"
#include "shell/SoundCues.h"
#include "shell/SpawnTimer.h"
#include "ui/ChallengeStrip.h"
#include "ui/ChoicePanel.h"
#include "ui/LessonCard.h"
#include "ui/LessonStrip.h"
#include "ui/MenuPanel.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/PaceBadge.h"
#include "ui/ProgressPage.h"
#include "ui/ScoreBar.h"

// The most words on screen at once; the list is reserved for this many.
constexpr std::size_t kMaxWords = 24;
// Longest typed text the line can show, in characters.
constexpr std::size_t kMaxTypedLength = 32;
// The most game time words and explosions are given in one frame. A stopped
// and resumed process, a debugger or a suspended laptop would otherwise move
// a word hundreds of pixels at once, below the window or through the pile;
// 10 px a step is well under a word's 25 px height.
constexpr float kLongestMotionSeconds = 0.1f;

// Where the Options card shows the pace: 0 gentle, 1 normal, 2 rising, 3 adaptive.
std::size_t paceIndex(PaceKind kind);

// The picture of the badge that names the pace; none for normal.
std::optional<GameFileId> paceBadgePicture(PaceKind kind);

class Game {
 public:
  Game(Host& host, SoundCues& sounds);

  // Everything after the window: the two data files, the pictures, the game
  // objects, the music. 0, or the exit status after printing why not.
  int startUp();
  // Frames until Escape; the exit status (1 when a best score cannot be saved).
  int run();
  // One pass of the loop. False when the loop must end: Escape was held, or a
  // save failed (exitStatus says which).
  bool runFrame();

  // --- steps of a frame, in the order runFrame calls them ---
  void measureFrameTime();
  // frameSeconds, bounded by kLongestMotionSeconds: what words and explosions move by.
  float motionSeconds() const;
  void applyTypedKeys();
  // Appends characters to typedText while it is shorter than kMaxTypedLength characters.
  void appendTyped(const std::string& characters);
  // A character key's characters into typedText, counted as one keystroke.
  // pressedAt: the game's clock (ms) when its key went down.
  void typeCharacterKey(const std::string& characters, std::uint32_t pressedAt);
  void handleGameKeys();
  // A steering key (Left, Right, Escape) is held now or went down this frame:
  // a tap that a long frame swallowed whole still steers.
  bool steeringKeyDown(int scancode) const;
  void updateGame();
  // The pace's demand for this frame: the spawn gap and the fall speed.
  void applyPace();
  void spawnStep();
  // One word into the play area: at x, the pool's pick-th, unless a
  // challenge's sequence gives its own.
  void spawnWord(const WordPool& pool, std::int32_t x, std::size_t pick);
  // A word of a lesson or a practice, at x.
  void spawnText(std::int32_t x, const std::string& text);
  void updateFallingWords();
  // A pace or language chosen in Options: remembered in settings.txt; the
  // pace plays from the next game, the language from the next start.
  void takeChoices();
  // The game about to start plays at this pace.
  void switchPace(PaceKind kind);
  // The typed text's marks: the lit letters of the words it starts, and the
  // input line's wrong part.
  void markTypedLetters();
  void checkGameOver();
  bool handleNewHighScore();  // false when high.txt cannot be saved
  void keepRecordSavedElsewhere(const RecordOnDisk& onDisk);
  void drawScene();
  void removeDestroyed();

  // --- the history's game: counted from its start to its end ---
  void startCountedGame();   // ends a game still counted first
  void finishCountedGame();  // appends its line, when anything was typed
  GameSummary gameSummary() const;
  // Tab: the progress page opens over the play area, pausing a game in
  // play, or closes.
  void toggleProgressPage();
  // Adaptive starts from the player's recent games in the history and
  // measures words by the list in play.
  void preparePace();

  // --- the keyboard under the play picture ---
  // F2: shows or hides it, the window growing or shrinking with it.
  void toggleKeyboard();
  // Shows or hides it: what F2, a saved choice or a lesson asks for. A
  // picture folder without the keyboard's pictures never shows it.
  void showKeyboard(bool shown);
  void drawKeyboard();

  // --- lessons ---
  // At start-up: what lessons.txt keeps, and the layout taught.
  void prepareLessons();
  // A lesson's words, at a counted game's start; the keyboard shown.
  void startLesson();
  // Its end once its words are done (or the pile won): the card, the next
  // letter, lessons.txt written, and the game over as any game's.
  void finishLessonWhenDone();
  void saveLessons();
  // The progress page's foot, as the page opens.
  void showLessonStage();
  // The letter the word being typed needs after `typed`: of the falling
  // words that start with it, the oldest; empty when none does.
  std::string expectedLetter(const std::string& typed) const;
  // P on the progress page: a game of the words that got away.
  void startPractice();
  // The next word of a lesson or a practice, or empty to draw from the list.
  std::optional<std::string> queuedWord();

  // --- game flow ---
  void startNewGame();
  void handlePauseKey();
  // The window lost the keyboard: a game in play pauses as Left would pause it.
  void pauseForLostKeyboard();
  TextureId statusImage() const;

  Host& host;
  SoundCues& sounds;
  int exitStatus = 0;  // 1 once a save has failed; set by handleNewHighScore

  // Data read at start-up.
  std::string wordFile;  // the list to play: words.txt unless --words names another
  WordList wordList;
  std::int32_t loadedHighScore = 0;  // best score in high.txt at start-up; never changes
  // What this game must beat to be a new best: loadedHighScore, or a record
  // an earlier game of this run saved. Set at start-up and by each new game,
  // never during one, so Return's initials are saved in its own frame.
  std::int32_t recordToBeat = 0;
  std::string highScoreInitials;  // its holder; replaced when initials are entered
  std::string
      lastSavedHighScore;  // bytes of our latest save; a save that would not change them is skipped

  // Screen images; every image of a group is drawn at the size of the last one that loaded.
  TextureId endGameImage = 0, playingImage = 0, pausedImage = 0, startImage = 0;
  TextureId newHighScoreImage = 0, endGameInstructionsImage = 0, getReadyImage = 0, beginImage = 0;
  // Optional: a folder made before them ends and pauses with the pictures above.
  TextureId screenFullImage = 0, pausedAwayImage = 0;
  std::int32_t statusWidth = 500, statusHeight = 200;
  std::int32_t overlayWidth = 400, overlayHeight = 200;
  std::vector<TextureId> hitFrames;  // hit_00 .. hit_11
  AnimationData hitAnimationData;    // the twelve frames as one range, copied by every explosion
  TextureTable textureTable;         // master glyph and tile-colour table

  GameState gameState;
  ScoreTally scoreTally{gameState};
  std::optional<ScoreBar> scoreBar;
  std::optional<InputSnapshot> input;
  std::optional<InputLine> inputLine;
  std::optional<MenuPanel> panel;
  std::optional<ProgressPage> progressPage;
  std::optional<PaceBadge> paceBadge;
  KeyboardGuide keyboardGuide;  // shown or not, its layout, the key lit
  std::optional<OnScreenKeyboard> keyboard;
  std::optional<ChallengeStrip> challengeStrip;  // the --seed challenge's name, beside the pace
  std::optional<ChoicePanel> choices;
  // The language the pictures were read in, and the choices remembered in
  // the player's folder (settingsPath), as start-up found them.
  Language language = Language::english;
  PlayerSettings settings;
  std::string settingsPath = kSettingsFileName;
  std::optional<PaceKind> nextGamePace;  // chosen in Options during this game
  std::int32_t choicesTaken = 0;         // choices made in Options this run
  Lessons lessons;                      // --learn: the stage, the lesson in play
  std::optional<LessonCard> lessonCard;  // shown when a lesson ends
  std::optional<LessonStrip> lessonStrip;  // the progress page's foot
  WordQueue practice;                   // Practise my misses: its words, then the list's
  bool lessonsCanSave = true;           // false when lessons.txt is no file to write over
  std::optional<bool> nextGameLessons;  // lessons chosen, or left, in Options during this game
  bool practiceStarting = false;        // the new game is a practice: its words stay

  SpawnTimer spawnTimer;       // counted seconds of play, not wall-clock ones
  Pace pace;                   // how fast words fall and how often they come
  Challenge challenge;         // a class's seed, when one was given: the words of each game
  std::int32_t spawnRoll = 0;  // 1..1001, drawn every updating frame

  std::vector<TextBlock> fallingWords;  // spawn order, at most kMaxWords
  std::vector<Hit> hits;                // creation order
  std::string typedText;                // at most kMaxTypedLength characters
  bool specialWordUsed = false;         // VORTLE destroyed a word this frame
  PlayStats playStats;                  // the typing of the game being counted
  ProgressHistory history;              // where each ended game's line goes

  // Game flow.
  bool paused = true;
  bool onStartScreen = true;
  bool gameOver = false;
  bool showGetReady = false;
  bool pausedAway = false;  // paused because the window lost the keyboard; Left clears it
  bool screenFull = false;  // the game ended by the screen holding kMaxWords, not the pile
  bool initialsEntered = false;
  bool recordSavedThisGame = false;  // this game's score is in high.txt; set by handleNewHighScore
  bool showInstructions = false;
  float pauseKeyPrevMs = 0.0f;  // tick of the frame before that saw Left held
  float pauseKeyMs = 0.0f;      // tick of the latest frame that saw Left held
  // Left steered the game in the previous frame. A toggle needs it up there
  // first: below 50 frames a second every held frame is over the 20 ms guard.
  bool pauseKeyDown = false;

  // Frame timing.
  std::uint32_t previousTicks = 0;
  std::uint32_t currentTicks = 0;
  float frameSeconds = 0.0f;  // seconds between the two latest tick readings
  bool quitRequested = false;
  const std::uint8_t* keyState = nullptr;  // held keys by scancode, fetched at start-up
};
