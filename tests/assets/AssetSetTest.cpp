// Checks the committed asset folder: every picture, sound and word list the
// game loads is there, in a form the game can read and at the size it draws.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/GameFiles.h"
#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "data/WordListCheck.h"
#include "platform/TgaDecoder.h"

namespace {

// VORTLE_ASSET_DIR has to be defined by the build as a string. Every asset path below is taken
// relative to it, so the tests do not depend on the working directory.
const std::string kAssetDir = VORTLE_ASSET_DIR;

constexpr std::size_t kTgaHeaderSize = 18;
constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kOriginBits = 0x30;  // right-to-left and top-to-bottom

// A file that cannot be opened yields an empty vector rather than an error, so each caller has to
// check the size before it indexes the bytes.
std::vector<std::uint8_t> readAsset(const std::string& relative) {
  std::ifstream in(kAssetDir + "/" + relative, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// Low byte first: 0x44 0xAC gives 0xAC44, which is 44100. There is no bounds check, so the caller
// must know that at + 1 is still inside the buffer.
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Each half is widened to 32 bits before the shift; a high half of 0x8000 or more would otherwise
// be shifted into the sign bit of an int.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(le16(b, at)) | static_cast<std::uint32_t>(le16(b, at + 2))
                                                       << 16;
}

// The table's files of one kind, named from their folder on.
std::vector<std::string> filesOfKind(FileKind kind, const std::string& folder) {
  std::vector<std::string> names;
  for (const GameFile& file : kGameFiles) {
    // The prefix is cut by length and never compared, so folder must be what every path of this
    // kind really starts with: "sounds/" drops seven characters.
    if (file.kind == kind) names.push_back(std::string(file.path).substr(folder.size()));
  }
  return names;
}

// ---------------------------------------------------------------- pictures

// What a picture's alpha channel must show.
enum class Alpha {
  any,         // drawn opaque or as the artist likes
  seeThrough,  // has fully transparent pixels and visible ones (tiles, explosion)
  empty,       // nothing visible at all (the space tile)
};

struct PictureCase {
  std::string file;  // under images/
  int width;         // pixels, the size the game draws it at
  int height;
  Alpha alpha;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PictureCase& picture, std::ostream* os) {
  *os << picture.file;
}

// The tiles, the markers, the check mark, the explosion and the progress
// page's digits and best-speed marks are drawn over other pictures and must
// let them show through; the space tile shows nothing.
Alpha alphaOf(GameFileId id) {
  const auto within = [id](GameFileId first, GameFileId last) {
    return static_cast<std::size_t>(first) <= static_cast<std::size_t>(id) &&
           static_cast<std::size_t>(id) <= static_cast<std::size_t>(last);
  };
  if (id == GameFileId::spaceTile) return Alpha::empty;
  if (within(GameFileId::hitFrame00, GameFileId::hitFrame11) ||
      within(GameFileId::digit0, GameFileId::period) ||
      within(GameFileId::letterAGrave, GameFileId::letterSharpS) ||
      within(GameFileId::markerLeft, GameFileId::checkMark) ||
      within(GameFileId::progressDigit0, GameFileId::progressDigitDot) ||
      within(GameFileId::progressBestLine, GameFileId::progressBestLabel)) {
    return Alpha::seeThrough;
  }
  return Alpha::any;
}

// Every picture in the game's table of files, at the size the table gives.
std::vector<PictureCase> pictureCases() {
  std::vector<PictureCase> cases;
  // The index doubles as the GameFileId handed to alphaOf, so the rows of kGameFiles must stand in
  // the order of the enumerators.
  for (std::size_t i = 0; i < kGameFileCount; ++i) {
    const GameFile& file = kGameFiles[i];
    // Pictures the game can do without are still required here: the committed folder has to be
    // complete.
    if (file.kind != FileKind::picture && file.kind != FileKind::optionalPicture) continue;
    const std::string path = file.path;
    cases.push_back({path.substr(path.find('/') + 1), file.width, file.height,
                     alphaOf(static_cast<GameFileId>(i))});
  }
  return cases;
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "words-fr.txt"
// becomes "words_fr_txt". Two files that differ only in punctuation would get the same name, which
// GoogleTest rejects. The cast is needed because isalnum is undefined for negative char values.
std::string caseName(const std::string& file) {
  std::string name;
  for (char c : file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class CommittedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CommittedPicture, IsAnUncompressedBottomUpTgaOfItsDrawnSize) {
  const PictureCase& expected = GetParam();
  const std::vector<std::uint8_t> bytes = readAsset("images/" + expected.file);
  // Fatal, unlike the field checks below, because they index the header up to byte 17.
  ASSERT_GE(bytes.size(), kTgaHeaderSize) << expected.file << " is missing or cut short";

  // The game reads pixels from byte 18 in file order and uploads them as they
  // stand: no ID field, no colour map, bottom row first, left to right.
  EXPECT_EQ(bytes[0], 0) << "image-ID field";
  EXPECT_EQ(bytes[1], 0) << "colour map";
  EXPECT_EQ(bytes[2], kTrueColour) << "image type";
  const std::uint8_t depth = bytes[16];
  EXPECT_TRUE(depth == 24 || depth == 32) << "depth " << int{depth};
  EXPECT_EQ(bytes[17] & kOriginBits, 0) << "origin is not bottom-left";
  // Width is at byte 12 and height at byte 14. A 260 x 55 picture at 32 bits needs 260 * 55 * 4 =
  // 57200 bytes after the header, 57218 in all. Longer files pass, since a TGA may carry a footer
  // behind its pixels.
  const std::size_t pixelBytes = std::size_t{le16(bytes, 12)} * le16(bytes, 14) * (depth / 8);
  EXPECT_GE(bytes.size(), kTgaHeaderSize + pixelBytes) << "pixel data cut short";

  TgaImage image;
  ASSERT_EQ(decodeTga(bytes.data(), bytes.size(), image), TgaStatus::ok);
  EXPECT_EQ(image.width, expected.width);
  EXPECT_EQ(image.height, expected.height);

  std::size_t transparent = 0;
  std::size_t visible = 0;
  // Four bytes a pixel with alpha last, so the walk starts at 3. Only alpha 0 counts as
  // transparent; a faint pixel of alpha 1 is already visible.
  for (std::size_t i = 3; i < image.bgra.size(); i += 4) {
    (image.bgra[i] == 0 ? transparent : visible) += 1;
  }
  switch (expected.alpha) {
    case Alpha::any:
      break;
    case Alpha::seeThrough:
      EXPECT_EQ(depth, 32) << "needs an alpha channel";
      EXPECT_GT(transparent, 0u) << "nothing shows through";
      EXPECT_GT(visible, 0u) << "nothing is drawn";
      break;
    case Alpha::empty:
      EXPECT_EQ(visible, 0u) << "should let the block show through everywhere";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(AssetSet, CommittedPicture, ::testing::ValuesIn(pictureCases()),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return caseName(info.param.file);
                         });

// ------------------------------------------------------------------ sounds

constexpr std::uint32_t kSampleRate = 44100;
constexpr std::uint16_t kPcm = 1;
// Effects must start and end near silence so they never click.
constexpr int kQuietEnd = 328;  // about 1% of full scale

// The zeros double as "chunk not found": without a "fmt " chunk the format check fails, and
// without a "data" chunk the sample count does.
struct WavInfo {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::size_t dataAt = 0;
  std::size_t dataSize = 0;
};

// Walks the RIFF chunks; returns false when the file is no RIFF/WAVE file.
bool parseWav(const std::vector<std::uint8_t>& b, WavInfo& info) {
  // The length test comes first so that neither memcmp reads past a short file.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::size_t size = le32(b, at + 4);
    const std::uint8_t* id = b.data() + at;
    // The fields read here end 16 bytes into the chunk body, so both the declared size and the
    // bytes really present must reach that far.
    if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
      info.format = le16(b, at + 8);
      info.channels = le16(b, at + 10);
      info.sampleRate = le32(b, at + 12);
      info.bitsPerSample = le16(b, at + 22);
    } else if (std::memcmp(id, "data", 4) == 0) {
      // Recorded as the file declares it, even if it runs past the end; the test compares it with
      // the file size before it reads a sample.
      info.dataAt = at + 8;
      info.dataSize = size;
    }
    // RIFF pads odd chunks to an even length without counting the pad byte: a chunk of size 5
    // takes 8 + 5 + 1 = 14 bytes. Omitting the pad would misread every chunk after it.
    at += 8 + size + (size & 1);
  }
  // True says only that the RIFF/WAVE signature is there; the chunks may still be absent.
  return true;
}

class CommittedEffect : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedEffect, IsShortQuietEndedPcmWave) {
  const std::string file = std::string("sounds/") + GetParam();  // as the table names it
  const std::vector<std::uint8_t> bytes = readAsset(file);
  ASSERT_FALSE(bytes.empty()) << file << " is missing";
  WavInfo wav;
  ASSERT_TRUE(parseWav(bytes, wav)) << file << " is not RIFF/WAVE";
  // The RIFF size leaves out its own eight-byte header, so a file of 1044 bytes must state 1036.
  EXPECT_EQ(le32(bytes, 4) + 8u, bytes.size()) << "RIFF size";
  EXPECT_EQ(wav.format, kPcm);
  EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
  EXPECT_EQ(wav.sampleRate, kSampleRate);
  // Fatal because the sample reader below takes two bytes for each value.
  ASSERT_EQ(wav.bitsPerSample, 16);
  ASSERT_GT(wav.dataSize, 0u) << "no samples";
  ASSERT_LE(wav.dataAt + wav.dataSize, bytes.size()) << "data chunk cut short";

  const std::size_t frameBytes = std::size_t{2} * wav.channels;
  ASSERT_EQ(wav.dataSize % frameBytes, 0u);
  const std::size_t frames = wav.dataSize / frameBytes;
  EXPECT_LT(frames, kSampleRate) << "an effect should last well under a second";
  // The index counts single values, with channels interleaved. The cast restores the sign, so
  // 0xFFFF reads as -1 and not as 65535.
  auto sample = [&](std::size_t index) {
    return static_cast<std::int16_t>(le16(bytes, wav.dataAt + index * 2));
  };
  const std::size_t samples = wav.dataSize / 2;
  // Checks the first and last value of each channel: with 1000 stereo values these are 0 and 1,
  // then 999 and 998.
  for (std::size_t i = 0; i < wav.channels; ++i) {
    EXPECT_LT(std::abs(sample(i)), kQuietEnd) << "starts with a click";
    EXPECT_LT(std::abs(sample(samples - 1 - i)), kQuietEnd) << "ends with a click";
  }
}

INSTANTIATE_TEST_SUITE_P(AssetSet, CommittedEffect,
                         ::testing::ValuesIn(filesOfKind(FileKind::effect, "sounds/")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return caseName(info.param);
                         });

TEST(CommittedMusic, IsAnMp3Stream) {
  const std::vector<std::uint8_t> bytes = readAsset(gameFilePath(GameFileId::backgroundMusic));
  ASSERT_GE(bytes.size(), 4u) << "background_music.mp3 is missing or empty";
  const bool id3 = std::memcmp(bytes.data(), "ID3", 3) == 0;
  // An MPEG audio frame opens with eleven set bits: a whole 0xFF byte and the top three bits of
  // the next, so 0xFF 0xFB passes. Files with an ID3v2 tag start with "ID3" instead. Nothing
  // beyond this opening is examined.
  const bool frameSync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
  EXPECT_TRUE(id3 || frameSync) << "does not start like an MP3 file";
}

// --------------------------------------------------------------- word list

const std::vector<std::string> kHeaders = {"#ANIMALS",        "#PLACES", "#THINGS",
                                           "#TRANSPORTATION", "#MUSIC",  "#ANIME"};
constexpr std::size_t kMinWordsPerCategory = 50;
constexpr std::size_t kMaxWordLength = 20;  // 20 tiles of 23 pixels fit the play area

// Lower-case letters and the bytes of accented characters fail. Because "#" is allowed, a misspelt
// header passes as a word of the category before it; the comparison with kHeaders is what catches
// it.
bool typeable(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::strchr(" $!#-+%=?.", c) != nullptr;
}

struct Category {
  std::string header;
  std::vector<std::string> words;
};

// Splits words.txt into categories; lines before the first header go under "".
std::vector<Category> readCategories(const std::string& text) {
  // The unnamed first entry guarantees that out.back() exists before any header has been met.
  std::vector<Category> out{{"", {}}};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    bool header = false;
    // The whole line must match, so a header with a trailing space or in lower case is filed as a
    // word.
    for (const std::string& h : kHeaders) header = header || line == h;
    if (header) {
      out.push_back({line, {}});
    } else {
      out.back().words.push_back(line);
    }
    // Steps over the line feed. In "#MUSIC\nJAZZ\n" the starts are 0, 7 and 12, and 12 is the end,
    // so a final line feed adds no empty word, while a blank line further up does.
    start = end + 1;
  }
  return out;
}

std::string wordsText() {
  const std::vector<std::uint8_t> bytes = readAsset(gameFilePath(GameFileId::wordList));
  return std::string(bytes.begin(), bytes.end());
}

TEST(CommittedWords, HasTheSixHeadersOnceEachInOrderWithLfLineEnds) {
  const std::string text = wordsText();
  ASSERT_FALSE(text.empty()) << "words.txt is missing or empty";
  EXPECT_EQ(text.find('\r'), std::string::npos) << "line ends must be LF only";
  EXPECT_EQ(text.back(), '\n') << "last line has no line feed";

  const std::vector<Category> categories = readCategories(text);
  EXPECT_TRUE(categories.front().words.empty()) << "words before the first header";
  std::vector<std::string> headers;
  for (std::size_t i = 1; i < categories.size(); ++i) headers.push_back(categories[i].header);
  // One comparison covers missing, repeated and misplaced headers.
  EXPECT_EQ(headers, kHeaders);
}

TEST(CommittedWords, EveryCategoryHasFiftyDistinctTypeableWords) {
  for (const Category& category : readCategories(wordsText())) {
    if (category.header.empty()) continue;
    EXPECT_GE(category.words.size(), kMinWordsPerCategory) << category.header;
    std::set<std::string> seen;
    for (const std::string& word : category.words) {
      EXPECT_FALSE(word.empty()) << category.header << " has a blank line";
      EXPECT_LE(word.size(), kMaxWordLength) << word;
      for (char c : word) EXPECT_TRUE(typeable(c)) << "'" << c << "' in " << word;
      // The set is new for each category, so a word may appear in two categories but not twice in
      // one.
      EXPECT_TRUE(seen.insert(word).second) << word << " twice in " << category.header;
    }
  }
}

// ------------------------------------------------- lists in other languages

const std::vector<std::string> kLanguageLists = {"words-fr.txt", "words-de.txt", "words-es.txt"};
constexpr std::size_t kMinWordsPerLanguageCategory = 40;

class CommittedLanguageList : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedLanguageList, HasFortyDistinctWordsOfTiledCharactersInEachCategory) {
  const std::vector<std::uint8_t> bytes = readAsset(GetParam());
  const std::string text(bytes.begin(), bytes.end());
  ASSERT_FALSE(text.empty()) << GetParam() << " is missing or empty";
  EXPECT_TRUE(isValidUtf8(text));
  EXPECT_EQ(text.find('\r'), std::string::npos) << "line ends must be LF only";
  const std::vector<Category> categories = readCategories(text);
  std::vector<std::string> headers;
  for (std::size_t i = 1; i < categories.size(); ++i) headers.push_back(categories[i].header);
  EXPECT_EQ(headers, kHeaders);
  std::size_t accented = 0;
  for (const Category& category : categories) {
    if (category.header.empty()) continue;
    EXPECT_GE(category.words.size(), kMinWordsPerLanguageCategory) << category.header;
    for (const std::string& word : category.words) {
      // Counted in characters because the limit is in tiles: "ÉTÉ" is five bytes in UTF-8 but
      // three tiles.
      EXPECT_LE(characterCount(word), kMaxWordLength) << word;
      for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
        const std::string character = characterAt(word, at);
        EXPECT_TRUE(hasTile(character)) << "'" << character << "' in " << word;
        // In UTF-8 a character longer than one byte is outside ASCII, which here stands for
        // accented. The total runs over the whole list, so a single category may have none.
        accented += character.size() > 1 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(accented, 0u) << "a list in this language with no accented letter";
}

// The game's own checker, as --check-words runs it, finds nothing to say.
TEST_P(CommittedLanguageList, PlaysAsIntendedByTheWordListCheck) {
  std::ostringstream out, err;
  // The checker's report is shown only when the status is not 0; text in it does not fail the test
  // by itself.
  EXPECT_EQ(checkWordFile(kAssetDir + "/" + GetParam(), GetParam(), out, err), 0) << out.str();
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(AssetSet, CommittedLanguageList, ::testing::ValuesIn(kLanguageLists),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return caseName(info.param);
                         });

// Words a primary school would not want in front of its class: romance
// types, fan slang, weapons and titles rated for teenagers or adults, with
// their characters. The lists are read whole, so a word slipping back into
// any category or language is caught.
const std::vector<std::string> kUnfitForAClass = {"WAIFU",
                                                  "HUSBANDO",
                                                  "YANDERE",
                                                  "TSUNDERE",
                                                  "KUUDERE",
                                                  "DANDERE",
                                                  "DEREDERE",
                                                  "MOE",
                                                  "BISHONEN",
                                                  "BAKA",
                                                  "OTAKU",
                                                  "SENPAI",
                                                  "KOHAI",
                                                  "NOSEBLEED",
                                                  "DOUJINSHI",
                                                  "FANSUB",
                                                  "CHUUNIBYOU",
                                                  "SHINIGAMI",
                                                  "BEACH EPISODE",
                                                  "BEAM ATTACK",
                                                  "KATANA",
                                                  "SHURIKEN",
                                                  "DEATH NOTE",
                                                  "DEMON SLAYER",
                                                  "ATTACK ON TITAN",
                                                  "BLEACH",
                                                  "HUNTER X HUNTER",
                                                  "SPY X FAMILY",
                                                  "MY HERO ACADEMIA",
                                                  "SAINT SEIYA",
                                                  "NICKY LARSON",
                                                  "KEN LE SURVIVANT",
                                                  "NARUTO",
                                                  "SASUKE",
                                                  "KAKASHI",
                                                  "ICHIGO",
                                                  "ONE PIECE",
                                                  "LUFFY",
                                                  "ZORO",
                                                  "SANJI",
                                                  "DRAGON BALL",
                                                  "GOKU",
                                                  "VEGETA",
                                                  "FREEZER",
                                                  "LAMU",
                                                  "PRINCESSE MONONOKÉ",
                                                  "PRINZESSIN MONONOKE",
                                                  "LA PRINCESA MONONOKE"};

TEST(CommittedWords, EveryListLeavesOutWhatAClassShouldNotRead) {
  std::vector<std::string> lists = kLanguageLists;
  lists.push_back(gameFilePath(GameFileId::wordList));
  const std::set<std::string> unfit(kUnfitForAClass.begin(), kUnfitForAClass.end());
  for (const std::string& list : lists) {
    const std::vector<std::uint8_t> bytes = readAsset(list);
    ASSERT_FALSE(bytes.empty()) << list;
    for (const Category& category : readCategories(std::string(bytes.begin(), bytes.end()))) {
      for (const std::string& word : category.words) {
        EXPECT_EQ(unfit.count(word), 0u) << word << " in " << list << " " << category.header;
      }
    }
  }
}

// ------------------------------------------- pictures in other languages

// The game takes a picture from images/<language>/ when it is there and from
// images/ when not, so a translated picture must be drawable in the English
// one's place and must be there for every picture that holds words.
const std::vector<std::string> kPictureLanguages = {"fr", "de", "es"};

const std::vector<GameFileId> kPicturesWithWords = {
    GameFileId::endGameImage,      GameFileId::playingImage,
    GameFileId::pausedImage,       GameFileId::startImage,
    GameFileId::newHighScoreImage, GameFileId::endGameInstructionsImage,
    GameFileId::getReadyImage,     GameFileId::beginImage,
    GameFileId::scoreLabel,        GameFileId::highScoreLabel,
    GameFileId::wordCountLabel,    GameFileId::correctCountLabel,
    GameFileId::optionsButton,     GameFileId::optionsOpenPanel,
    GameFileId::helpButton,        GameFileId::helpOpenButton,
    GameFileId::helpInstructions,  GameFileId::aboutButton,
    GameFileId::aboutOpenPanel,    GameFileId::progressPage,
    GameFileId::progressEmptyPage, GameFileId::progressBestLabel,
    GameFileId::paceGentleBadge,   GameFileId::paceRisingBadge,
    GameFileId::paceAdaptiveBadge, GameFileId::keyboardLegend,
    GameFileId::screenFullImage,   GameFileId::pausedAwayImage,
    GameFileId::challengeWideCard,
};

std::string languageFolder(const std::string& language) {
  return "images/" + language + "/";
}

// File names in a language's picture folder; empty when there is no folder.
std::set<std::string> translatedPictures(const std::string& language) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(kAssetDir + "/" + languageFolder(language), error)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class TranslatedPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedPictures, CoverEveryPictureWithWords) {
  const std::set<std::string> names = translatedPictures(GetParam());
  ASSERT_FALSE(names.empty()) << languageFolder(GetParam()) << " is missing or empty";
  for (GameFileId id : kPicturesWithWords) {
    const std::string path = gameFilePath(id);
    EXPECT_EQ(names.count(path.substr(path.find('/') + 1)), 1u) << path;
  }
}

// Same name, same size, other words: a copy of the English picture would
// show English, and a picture of another size would be squeezed into place.
TEST_P(TranslatedPictures, EachIsItsEnglishPictureRedrawnAtItsSize) {
  for (const std::string& name : translatedPictures(GetParam())) {
    const std::string file = languageFolder(GetParam()) + name;
    const std::vector<std::uint8_t> english = readAsset("images/" + name);
    const std::vector<std::uint8_t> translated = readAsset(file);
    ASSERT_GE(english.size(), kTgaHeaderSize) << file << " has no English picture";
    ASSERT_GE(translated.size(), kTgaHeaderSize) << file << " is cut short";
    EXPECT_EQ(le16(translated, 12), le16(english, 12)) << file << " width";
    EXPECT_EQ(le16(translated, 14), le16(english, 14)) << file << " height";
    TgaImage englishImage;
    TgaImage translatedImage;
    ASSERT_EQ(decodeTga(english.data(), english.size(), englishImage), TgaStatus::ok) << name;
    ASSERT_EQ(decodeTga(translated.data(), translated.size(), translatedImage), TgaStatus::ok)
        << file;
    EXPECT_TRUE(translatedImage.bgra != englishImage.bgra) << file << " is the English picture";
  }
}

// A picture one language lacks would show that language's players English.
TEST_P(TranslatedPictures, AreTheSameSetAsInEveryOtherLanguage) {
  const std::set<std::string> names = translatedPictures(GetParam());
  for (const std::string& other : kPictureLanguages) {
    if (other == GetParam()) continue;
    EXPECT_EQ(names, translatedPictures(other)) << GetParam() << " against " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(AssetSet, TranslatedPictures, ::testing::ValuesIn(kPictureLanguages),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// Each accented capital the game draws has its picture row, and the
// generator made it.
TEST(CommittedTiles, EveryAccentedCapitalHasItsTile) {
  for (std::size_t i = 0; i < kAccentedCapitalCount; ++i) {
    const GameFile& file = gameFile(nthFile(GameFileId::letterAGrave, i));
    EXPECT_EQ(file.kind, FileKind::optionalPicture) << kAccentedCapitals[i];
    EXPECT_GE(readAsset(file.path).size(), kTgaHeaderSize)
        << kAccentedCapitals[i] << " " << file.path;
  }
}

// The progress page came after picture folders that lack it: each of its
// pictures is optional, so such a folder still starts, and the generator made it.
TEST(CommittedProgressPage, EveryPictureIsOptionalAndCommitted) {
  const std::size_t first = static_cast<std::size_t>(GameFileId::progressPage);
  const std::size_t last = static_cast<std::size_t>(GameFileId::progressBestLabel);
  for (std::size_t i = first; i <= last; ++i) {
    const GameFile& file = kGameFiles[i];
    EXPECT_EQ(file.kind, FileKind::optionalPicture) << file.path;
    EXPECT_GE(readAsset(file.path).size(), kTgaHeaderSize) << file.path;
  }
}

// The page writes a number digit by digit, so digit d must be row d of its group.
TEST(CommittedProgressPage, DigitRowsRunFromZeroToNine) {
  for (std::size_t d = 0; d < 10; ++d) {
    EXPECT_EQ(std::string(gameFilePath(nthFile(GameFileId::progressDigit0, d))),
              "images/progress_digit_" + std::to_string(d) + ".tga");
  }
}

}  // namespace
