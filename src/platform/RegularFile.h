#pragma once
// Reading a file the game is given by name (the history, the word list, the
// record): a regular file only, opened without waiting on it, never more than
// a stated number of bytes, so that a pipe, a device or a huge file can
// neither hang the game nor fill its memory.
#include <cstdint>
#include <string>

struct RegularFileRead {
  enum class Outcome {
    read,        // bytes holds the file, or the part asked for
    missing,     // nothing is there
    notAFile,    // a folder, a pipe, a device or a socket: never opened to read
    unreadable,  // there, but it cannot be read: why says why
  };
  Outcome outcome = Outcome::missing;
  std::string bytes;
  std::string why;         // the reason, for one line on standard error
  std::uint64_t size = 0;  // the whole file's size, when read
  bool cut = false;        // the file was larger than asked for: bytes holds a part
};

// The whole file when it holds at most maxBytes; a larger one reads as its
// first maxBytes, cut true.
RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes);

// A file read by its two ends: the whole file when it holds at most
// maxBytes, else its first headBytes and its last maxBytes - headBytes bytes,
// one after the other, cut true. A history is read this way: its header and
// the newest games.
RegularFileRead readRegularFileEnds(const std::string& path, std::uint64_t headBytes,
                                    std::uint64_t maxBytes);

// Why a path that is not a regular file is refused, in a few words: "it is a
// folder", "it is a pipe", "it is a device", "it is not a regular file".
std::string notAFileReason(const std::string& path);
