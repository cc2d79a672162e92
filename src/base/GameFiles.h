#pragma once
// Every file the game loads, in one table: its path in the working folder,
// what kind of file it is and, for a picture, the size it is made and drawn
// at. Start-up, the objects that load their own pictures, the tests and the
// asset checks all read their paths from here.
#include <array>
#include <cstddef>
#include <cstdint>

enum class FileKind {
  effect,     // a WAV sound effect
  music,      // the looping MP3 stream
  wordList,   // words.txt
  highScore,  // high.txt, also written
  picture,    // a TGA picture
  // A TGA picture that picture folders made before it lack: loaded only when
  // there, and a folder without it plays as it always did.
  optionalPicture,
};

struct GameFile {
  const char* path;  // relative to the working folder
  FileKind kind;
  std::int32_t width;   // a picture's pixels, as drawn: stretched only for the borders and
  std::int32_t height;  // a word's block (23 per letter); 0 for other files
};

// The table's rows, in the order a run first loads them: the sounds, the two
// data files, then the pictures as start-up and the objects it builds load
// them. Numbered groups are consecutive rows: nthFile(GameFileId::hitFrame00, 3)
// is hit_03.
enum class GameFileId : std::size_t {
  scoreSound,
  explodeSound,
  lostPointsSound,
  optionSelectSound,
  backgroundMusic,
  wordList,
  highScore,
  endGameImage,
  playingImage,
  pausedImage,
  startImage,
  newHighScoreImage,
  endGameInstructionsImage,
  getReadyImage,
  beginImage,
  hitFrame00,
  hitFrame01,
  hitFrame02,
  hitFrame03,
  hitFrame04,
  hitFrame05,
  hitFrame06,
  hitFrame07,
  hitFrame08,
  hitFrame09,
  hitFrame10,
  hitFrame11,
  redBlock,
  blueBlock,
  greenBlock,
  yellowBlock,
  purpleBlock,
  whiteBlock,
  orangeBlock,
  digit0,
  digit1,
  digit2,
  digit3,
  digit4,
  digit5,
  digit6,
  digit7,
  digit8,
  digit9,
  letterA,
  letterB,
  letterC,
  letterD,
  letterE,
  letterF,
  letterG,
  letterH,
  letterI,
  letterJ,
  letterK,
  letterL,
  letterM,
  letterN,
  letterO,
  letterP,
  letterQ,
  letterR,
  letterS,
  letterT,
  letterU,
  letterV,
  letterW,
  letterX,
  letterY,
  letterZ,
  dollarSign,
  exclamation,
  hashtag,
  minusSign,
  plusSign,
  percentSign,
  equalSign,
  questionMark,
  spaceTile,
  period,
  // The accented capitals, in kAccentedCapitals' order (base/GlyphSet.h). A
  // picture folder made before they were drawn lacks them; the game then plays
  // on without them, quietly.
  letterAGrave,
  letterAAcute,
  letterACircumflex,
  letterATilde,
  letterADiaeresis,
  letterARing,
  letterAE,
  letterCCedilla,
  letterEGrave,
  letterEAcute,
  letterECircumflex,
  letterEDiaeresis,
  letterIGrave,
  letterIAcute,
  letterICircumflex,
  letterIDiaeresis,
  letterNTilde,
  letterOGrave,
  letterOAcute,
  letterOCircumflex,
  letterOTilde,
  letterODiaeresis,
  letterOStroke,
  letterUGrave,
  letterUAcute,
  letterUCircumflex,
  letterUDiaeresis,
  letterYAcute,
  letterYDiaeresis,
  letterOE,
  letterSharpS,
  scoreLabel,
  highScoreLabel,
  wordCountLabel,
  correctCountLabel,
  scoreBarBottom,
  cursor1,
  cursor2,
  cursor3,
  cursor4,
  cursor5,
  cursor6,
  logo,
  vertBorder,
  horzBorder,
  cloudBackground,
  textTypeArea,
  optionsButton,
  optionsOpenPanel,
  helpButton,
  helpOpenButton,
  helpInstructions,
  aboutButton,
  aboutOpenPanel,
  markerLeft,
  markerRight,
  checkMark,
  // The progress page (Tab) and the pieces the game draws its content with.
  // A picture folder made before the page lacks them and plays as it did.
  progressPage,
  progressEmptyPage,
  progressDigit0,
  progressDigit1,
  progressDigit2,
  progressDigit3,
  progressDigit4,
  progressDigit5,
  progressDigit6,
  progressDigit7,
  progressDigit8,
  progressDigit9,
  progressDigitDot,
  progressBarBest,  // accuracy 95% and over
  progressBarGood,  // 85% and over
  progressBarFair,  // 70% and over
  progressBarLow,
  progressBestLine,
  progressBestLabel,
  // The badge under the status picture naming a pace other than normal.
  paceGentleBadge,
  paceRisingBadge,
  paceAdaptiveBadge,
  // The keyboard under the play picture (F2): a cap per finger, the lit cap,
  // the keys that do not type, plain and lit, and the legend. A picture
  // folder made before it lacks them, and the keyboard is then not shown.
  keyLittle,
  keyRing,
  keyMiddle,
  keyIndex,
  keyThumb,
  keyLit,
  keyShift,
  keyShiftLit,
  keyAltGr,
  keyAltGrLit,
  keySpace,
  keySpaceLit,
  keyBackspace,
  keyBackspaceLit,
  keyReturn,
  keyReturnLit,
  keyShiftLeft,  // a US keyboard's left Shift, longer than the right one
  keyShiftLeftLit,
  keyShiftShort,  // a European keyboard's left Shift, beside its extra key
  keyShiftShortLit,
  keyReturnShort,  // Return beside a European keyboard's key left of it
  keyReturnShortLit,
  keyboardLegend,
  screenFullImage,
  pausedAwayImage,
  challengeWideCard,
  challengeNarrowCard,
  // Drawn under typed letters: lit on a falling word, wrong in the input line.
  litLetter,
  wrongLetter,
  // The progress page's chart: each accuracy band's mark under its bars, by
  // band as progressBarBest..Low, and the typing speed's mark; a missed Space.
  progressMarkBest,
  progressMarkGood,
  progressMarkFair,
  progressMarkLow,
  progressTypingMark,
  progressSpaceKey,
  // The Options panel's pace and language card, and the dot of a chosen
  // round box (the categories' too).
  optionsChoices,
  radioDot,
  // The lesson's card and its "New letter:" label. A picture folder made
  // before lessons lacks them, and a lesson ends without its card.
  lessonCard,
  lessonNewLetter,
  // The progress page's foot: P for Practise my misses, and the lessons' stage.
  lessonProgressStrip,
};

constexpr std::size_t kGameFileCount =
    static_cast<std::size_t>(GameFileId::lessonProgressStrip) + 1;

extern const std::array<GameFile, kGameFileCount> kGameFiles;

inline const GameFile& gameFile(GameFileId id) {
  return kGameFiles[static_cast<std::size_t>(id)];
}

inline const char* gameFilePath(GameFileId id) {
  return gameFile(id).path;
}

// The row n places after first, within one numbered group.
inline GameFileId nthFile(GameFileId first, std::size_t n) {
  return static_cast<GameFileId>(static_cast<std::size_t>(first) + n);
}
