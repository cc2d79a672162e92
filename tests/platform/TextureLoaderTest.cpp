#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "platform/TextureLoader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes tgaFile(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t depth,
              const Bytes& pixels = {}) {
  Bytes b(18, 0);
  b[2] = type;
  b[12] = width & 0xFF;
  b[13] = width >> 8;
  b[14] = height & 0xFF;
  b[15] = height >> 8;
  b[16] = depth;
  // Room made first: GCC 12 otherwise warns, wrongly, that the copy overruns the header.
  b.reserve(b.size() + pixels.size());
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

class TextureLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vortle-tga-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    drawRecord().reset();
  }
  void TearDown() override {
    readPicturesWhenFirstDrawn(false);
    std::filesystem::remove_all(dir_);
  }

  std::string write(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

  std::filesystem::path dir_;
};
// Death tests run first, while the process has a single thread to fork.
using TextureLoaderDeathTest = TextureLoaderTest;

#ifndef _WIN32
// Runs in a death-test child: caps the address space at 256 MiB above what is
// in use, loads the picture and exits 0 when the load failed cleanly.
[[noreturn]] void loadWithAddressSpaceCapped(const std::string& path) {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t cap = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (256u << 20);
  const rlimit limit{cap, cap};
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
  std::int32_t width = -7;
  const TextureId texture = loadTgaTexture(path, &width, nullptr);
  std::_Exit(texture == 0 && width == -7 ? 0 : 1);
}
#endif

}  // namespace

TEST_F(TextureLoaderTest, EachUnusableFileGivesZeroItsMessageAndNoSize) {
  struct Case {
    const char* name;
    bool create;
    Bytes bytes;
    const char* message;  // after "File: <path> -- "
  } cases[] = {
      {"missing.tga", false, {}, "Could not open for reading.\n"},
      {"rle.tga", true, tgaFile(10, 2, 1, 24, {1, 2, 3, 4, 5, 6}), "Unsupported TGA type: 10\n"},
      {"mapped.tga", true, tgaFile(1, 2, 1, 8, {0, 0}), "Unsupported TGA type: 1\n"},
      {"type255.tga", true, tgaFile(255, 2, 1, 24), "Unsupported TGA type: 255\n"},
      {"empty.tga", true, {}, "Unsupported TGA type: 0\n"},
      {"huge.tga", true, tgaFile(2, 65535, 65535, 32),
       "Image too large: over 16384 pixels on a side.\n"},
      {"wide.tga", true, tgaFile(2, 16385, 1, 32),
       "Image too large: over 16384 pixels on a side.\n"},
  };
  // Read at once, or read when first drawn: either way the header's faults
  // are found and said as the picture is loaded.
  for (const bool later : {false, true}) {
    readPicturesWhenFirstDrawn(later);
    for (const Case& c : cases) {
      const std::string path = c.create ? write(c.name, c.bytes) : (dir_ / c.name).string();
      std::int32_t width = -7, height = -9;
      testing::internal::CaptureStderr();
      const TextureId texture = loadTgaTexture(path, &width, &height);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "File: " + path + " -- " + c.message)
          << "later " << later;
      EXPECT_EQ(texture, 0u) << c.name;
      EXPECT_EQ(width, -7) << c.name;
      EXPECT_EQ(height, -9) << c.name;
    }
  }
  EXPECT_TRUE(drawRecord().uploads.empty());
  EXPECT_EQ(drawRecord().reserved.waiting(), 0u);
}

// A folder opens like a file on this system but cannot be read; it must not
// be mistaken for an enormous picture.
TEST_F(TextureLoaderTest, FolderCannotBeRead) {
  const std::string path = (dir_ / "images").string();
  std::filesystem::create_directory(path);
  for (const bool later : {false, true}) {
    readPicturesWhenFirstDrawn(later);
    std::int32_t width = -7;
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadTgaTexture(path, &width, nullptr), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "File: " + path + " -- Could not open for reading.\n")
        << "later " << later;
    EXPECT_EQ(width, -7);
  }
}

// Read later, a picture has its name and size at once, and its pixels are
// read once: when it is first drawn, or with every other that still waits.
TEST_F(TextureLoaderTest, ReadLaterGivesTheSizeAtOnceAndThePixelsWhenFirstDrawn) {
  readPicturesWhenFirstDrawn(true);
  std::int32_t width = -1, height = -1;
  testing::internal::CaptureStderr();
  const TextureId two = loadTgaTexture(
      write("two.tga", tgaFile(2, 2, 1, 24, {10, 20, 30, 40, 50, 60})), &width, &height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 1);
  const TextureId grey =
      loadTgaTexture(write("grey.tga", tgaFile(3, 5, 4, 8, Bytes(20, 9))), &width, &height);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 4);
  EXPECT_NE(two, 0u);
  EXPECT_NE(grey, 0u);
  EXPECT_NE(two, grey);
  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  EXPECT_TRUE(uploads.empty()) << "nothing is read before it is drawn";

  drawTexturedRect(grey, 0, 0, 5, 4);
  drawTexturedRect(grey, 10, 0, 5, 4);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].id, grey);
  EXPECT_EQ(uploads[0].width, 5);
  EXPECT_EQ(uploads[0].height, 4);
  EXPECT_EQ(uploads[0].firstPixel, 0xFF090909u);

  fillReservedTextures();
  fillReservedTextures();
  drawTexturedRect(two, 0, 0, 2, 1);
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1].id, two);
  EXPECT_EQ(uploads[1].firstPixel, 0xFF1E140Au);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A picture that cannot be read by the time it is drawn says so then and
// draws as plain white, as a picture that failed at once does.
TEST_F(TextureLoaderTest, APictureGoneBeforeItIsDrawnIsSaidAndDrawsWhite) {
  readPicturesWhenFirstDrawn(true);
  const std::string path = write("gone.tga", tgaFile(2, 2, 1, 24, {10, 20, 30, 40, 50, 60}));
  std::int32_t width = -1;
  const TextureId gone = loadTgaTexture(path, &width, nullptr);
  EXPECT_EQ(width, 2);
  std::filesystem::remove(path);
  testing::internal::CaptureStderr();
  drawTexturedRect(gone, 0, 0, 2, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "File: " + path + " -- Could not open for reading.\n");
  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].id, gone);
  EXPECT_EQ(uploads[0].width, 1);
  EXPECT_EQ(uploads[0].height, 1);
  EXPECT_EQ(uploads[0].firstPixel, 0xFFFFFFFFu);
}

// Read later, a picture loaded for its name alone is not opened until it is
// drawn: one put in place only after it was loaded is then read, once, and
// one that cannot be used says why then and draws as plain white.
TEST_F(TextureLoaderTest, ReadLaterOpensANamedOnlyPictureWhenFirstDrawn) {
  readPicturesWhenFirstDrawn(true);
  struct Case {
    std::string path;
    std::string message;  // what drawing it says; empty for a good picture
    std::int32_t width;   // of the upload
    std::uint32_t firstPixel;
  } cases[] = {
      {(dir_ / "late.tga").string(), "", 5, 0xFF090909u},
      {(dir_ / "missing.tga").string(), "Could not open for reading.\n", 1, 0xFFFFFFFFu},
      {write("rle.tga", tgaFile(10, 2, 1, 24, {1, 2, 3, 4, 5, 6})), "Unsupported TGA type: 10\n", 1,
       0xFFFFFFFFu},
  };
  std::vector<TextureId> names;
  testing::internal::CaptureStderr();
  for (const Case& c : cases) names.push_back(loadTgaTexture(c.path, nullptr, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is opened as it is loaded";
  write("late.tga", tgaFile(3, 5, 4, 8, Bytes(20, 9)));

  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  EXPECT_TRUE(uploads.empty());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_NE(names[i], 0u) << c.path;
    testing::internal::CaptureStderr();
    drawTexturedRect(names[i], 0, 0, 5, 4);
    drawTexturedRect(names[i], 10, 0, 5, 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              c.message.empty() ? "" : "File: " + c.path + " -- " + c.message);
    ASSERT_EQ(uploads.size(), i + 1) << c.path << " is read once";
    EXPECT_EQ(uploads[i].id, names[i]);
    EXPECT_EQ(uploads[i].width, c.width) << c.path;
    EXPECT_EQ(uploads[i].firstPixel, c.firstPixel) << c.path;
  }
}

// Callers pass one pair of variables for a series of pictures and rely on
// ending up with the size of the last one that loaded.
TEST_F(TextureLoaderTest, SeriesLeavesTheLastLoadedSizeAndUploadsEachPicture) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::int32_t width, height;
    std::uint32_t firstPixel;  // blue | green << 8 | red << 16 | alpha << 24
  } cases[] = {
      {"two.tga", tgaFile(2, 2, 1, 24, {10, 20, 30, 40, 50, 60}), 2, 1, 0xFF1E140Au},
      {"clear.tga", tgaFile(2, 1, 1, 32, {1, 2, 3, 0}), 1, 1, 0x00030201u},
      {"flat.tga", tgaFile(2, 0, 3, 32), 0, 3, 0},
      {"grey.tga", tgaFile(3, 5, 4, 8, Bytes(20, 9)), 5, 4, 0xFF090909u},
  };
  std::int32_t width = -1, height = -1;
  std::vector<TextureId> textures;
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    textures.push_back(loadTgaTexture(write(c.name, c.bytes), &width, &height));
    EXPECT_EQ(width, c.width) << c.name;
    EXPECT_EQ(height, c.height) << c.name;
  }
  EXPECT_EQ(loadTgaTexture((dir_ / "absent.tga").string(), &width, &height), 0u);
  EXPECT_EQ(width, 5) << "a failed load keeps the last size";
  EXPECT_EQ(height, 4);
  // Either out-pointer may be null.
  EXPECT_NE(loadTgaTexture((dir_ / "two.tga").string(), nullptr, nullptr), 0u);
  height = -1;
  EXPECT_NE(loadTgaTexture((dir_ / "grey.tga").string(), nullptr, &height), 0u);
  EXPECT_EQ(height, 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "File: " + (dir_ / "absent.tga").string() + " -- Could not open for reading.\n")
      << "nothing is printed for a picture that loads";

  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  ASSERT_EQ(uploads.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(textures[i], uploads[i].id) << c.name;
    EXPECT_NE(textures[i], 0u) << c.name << ": even an empty picture gets a texture";
    EXPECT_EQ(uploads[i].width, c.width) << c.name;
    EXPECT_EQ(uploads[i].height, c.height) << c.name;
    EXPECT_EQ(uploads[i].firstPixel, c.firstPixel) << c.name;
  }
}

// The largest accepted picture needs 1 GiB; with the address space capped the
// allocation fails and must be reported, not crash. Run in a child process so
// the cap does not outlive the test.
TEST_F(TextureLoaderDeathTest, AllocationFailureIsReported) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no address-space cap (setrlimit) to make the allocation fail";
#elif defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the cap allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the cap allows";
#endif
#endif
#ifndef _WIN32
  const std::string path = write("full.tga", tgaFile(2, 16384, 16384, 32));
  EXPECT_EXIT(loadWithAddressSpaceCapped(path), testing::ExitedWithCode(0),
              "^File: .*full\\.tga -- Not enough memory for the image\\.\n$");
#endif
}

// A language's picture replaces the English one of its name; the English
// one is then never opened. Pictures the folder lacks come from images/.
TEST_F(TextureLoaderTest, ALanguagesPicturesReplaceTheEnglishOnesTheyName) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  std::filesystem::create_directories("images/fr");
  write("images/help.tga", tgaFile(2, 1, 1, 24, {1, 1, 1}));
  write("images/tile.tga", tgaFile(2, 1, 1, 24, {2, 2, 2}));
  write("images/fr/help.tga", tgaFile(2, 1, 1, 24, {3, 3, 3}));
  struct Case {
    const char* folder;
    const char* picture;
    const char* readFrom;
    std::uint32_t firstPixel;
  } cases[] = {
      {"fr", "images/help.tga", "images/fr/help.tga", 0xFF030303u},
      {"fr", "images/tile.tga", "images/tile.tga", 0xFF020202u},
      {"de", "images/help.tga", "images/help.tga", 0xFF010101u},  // no German folder
      {"", "images/help.tga", "images/help.tga", 0xFF010101u},
      {"fr", "sounds/help.tga", "sounds/help.tga", 0},  // only pictures have languages
  };
  for (const Case& c : cases) {
    readPicturesInLanguage(c.folder);
    EXPECT_EQ(localisedPicturePath(c.picture), c.readFrom) << c.folder << " " << c.picture;
    if (c.firstPixel == 0) continue;
    drawRecord().reset();
    ASSERT_NE(loadTgaTexture(c.picture, nullptr, nullptr), 0u);
    ASSERT_EQ(drawRecord().uploads.size(), 1u);
    EXPECT_EQ(drawRecord().uploads[0].firstPixel, c.firstPixel) << c.folder << " " << c.picture;
  }
  // Read later, the reserved name is the language's file too.
  drawRecord().reset();
  readPicturesInLanguage("fr");
  readPicturesWhenFirstDrawn(true);
  std::int32_t width = 0;
  EXPECT_NE(loadTgaTexture("images/help.tga", &width, nullptr), 0u);
  std::filesystem::remove("images/help.tga");
  const std::size_t uploaded = drawRecord().uploads.size();
  fillReservedTextures();
  ASSERT_EQ(drawRecord().uploads.size(), uploaded + 1);
  EXPECT_EQ(drawRecord().uploads.back().firstPixel, 0xFF030303u);
  readPicturesInLanguage("");
  std::filesystem::current_path(before);
}
