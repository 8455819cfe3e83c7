/*
 * Turns typed text into tiles and melds. Both parsers cut the text with split and read the pieces
 * with number, then drop or repair what does not fit, so half-typed input gives a shorter list and
 * not an error.
 */
#include "devtools/TestCardText.h"

#include <cctype>
#include <charconv>

#include "platform/base/Random.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

constexpr int kLastSuited = 27;

std::string trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

}  // namespace

// Gives one piece more than there are separators, so even an empty text yields one empty piece and
// pieces[0] in parsePairs exists. "1,,2" gives "1", "" and "2".
std::vector<std::string> TestCardText::split(const std::string& text, char at) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(at, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

std::optional<int> TestCardText::number(const std::string& piece) {
  const std::string s = trimmed(piece);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole piece must be consumed: "12a" stops at the "a" and gives none, as do a leading "+"
  // and a value too big for an int.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int TestCardText::randomSuited() { return pf::random().next(1, kLastSuited); }

CardDataArr TestCardText::parseCards(const std::string& text) {
  CardDataArr tiles;
  for (const std::string& piece : split(text, ',')) {
    const std::optional<int> id = number(piece);
    if (id && *id > 0 && *id <= kLastId) tiles.push_back(CardData::create(*id));
  }
  return tiles;
}

PairDataArr TestCardText::parsePairs(const std::string& text) {
  PairDataArr pairs;
  for (const std::string& entry : split(text, ';')) {
    const std::vector<std::string> pieces = split(entry, ',');
    // An unreadable code becomes 0, which the range check below drops.
    const int code = number(pieces[0]).value_or(0);
    int tile = pieces.size() > 1 ? number(pieces[1]).value_or(1) : 1;
    if (code < MjPairType::kChow || code > MjPairType::kAnGang || tile < 0 || tile > kLastId) continue;
    if (tile == 0) tile = randomSuited();
    if (code != MjPairType::kChow) {
      pairs.push_back(std::make_shared<PairData>(code, std::vector<int>{tile}));
      continue;
    }
    // Honours have no runs, so ids 28 to 42 are replaced before the rank is taken.
    if (tile > kLastSuited) tile = randomSuited();
    // Keeps the run inside one suit: tile 9 has rank 9, moves to 8 and gives 7, 8, 9, while tile
    // 10 has rank 1, moves to 11 and gives 10, 11, 12.
    const int rank = (tile - 1) % 9 + 1;
    if (rank == 1) ++tile;
    if (rank == 9) --tile;
    pairs.push_back(std::make_shared<PairData>(code, std::vector<int>{tile - 1, tile, tile + 1}));
  }
  return pairs;
}

}  // namespace mj
