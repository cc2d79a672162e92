#pragma once
// A word list carried in a page's address, after #words=: the list's UTF-8
// text in base64url (the URL-safe alphabet, - and _, padding optional). A
// teacher hands out one link and the pupils' browsers play it without asking
// any server for it: what follows # is never sent.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/WordList.h"
#include "data/WordListCheck.h"

// The longest encoded list taken: links are kept under 8 KB, which every
// browser and mail program passes on whole. About 6 KB of text, 700 words.
constexpr std::size_t kMaxWordLinkLength = 8192;

// Why a link's list does not play; none when it does.
enum class WordLinkRefusal {
  none,
  notBase64,       // a character outside the alphabet, a length no encoding has,
                   // misplaced padding, or stray bits after the last byte
  tooLong,         // over kMaxWordLinkLength characters
  notUtf8,         // the bytes are no UTF-8 text
  empty,           // nothing after words=
  noPlayableWord,  // read and checked, it holds no word a player can type
};

// The refusal's name as the page's texts know it: "notBase64", "tooLong" ...
const char* wordLinkRefusalName(WordLinkRefusal refusal);

struct DecodedWordLink {
  WordLinkRefusal refusal = WordLinkRefusal::none;
  std::string text;  // the list's bytes; empty unless refusal is none
};

// The list an encoded link holds. Its length is checked before anything is
// decoded or allocated.
DecodedWordLink decodeWordLink(std::string_view encoded);

// The link's encoding of a list's text: base64url without padding.
std::string encodeWordLink(std::string_view text);

// A link's list decoded, read with the game's own reader and checked as
// --check-words checks a file.
struct LinkedWordList {
  WordLinkRefusal refusal = WordLinkRefusal::none;
  std::string text;                       // the decoded list, when it decoded
  WordList list;                          // its lines, when it decoded
  std::vector<WordListProblem> problems;  // the checker's, when it decoded
};

// missingTiles as for checkWordList. A list that decodes but has no
// playable word (only headers, blank lines, words no key types) is refused
// with its problems kept, so the page can show why.
LinkedWordList readWordLink(std::string_view encoded,
                            const std::vector<std::string>& missingTiles = {});
