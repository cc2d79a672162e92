// Reading a regular file whole: its two ends with nothing between them, the
// same on every system.
#include "platform/RegularFile.h"

RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes) {
  return readRegularFileEnds(path, maxBytes, maxBytes);
}
