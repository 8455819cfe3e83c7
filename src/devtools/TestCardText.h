#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

// The typed tile and meld lists of the table render tests. A hand text is tile ids separated by
// ","; a meld text is entries separated by ";", each a meld code (6 chow, 7 peng, 8 chow-kong,
// 9 exposed kong, 10 concealed kong) and a tile id separated by ",". Malformed pieces are skipped,
// never refused: the texts are applied as they are typed, character by character.
class TestCardText {
 public:
  static constexpr const char* kPairHint = "[6-吃][7-碰][8-吃杠][9-摸杠][10-暗杠]";
  // Ids above this name no tile; pieces holding them are skipped.
  static constexpr int kLastId = 42;

  // The piece as a whole number (blanks around it allowed), or none.
  static std::optional<int> number(const std::string& piece);
  // Tiles in hand order: pieces that are no number, and ids of 0 or less or above kLastId, are left out.
  static CardDataArr parseCards(const std::string& text);
  // Melds in order: codes outside 6 to 10 are left out, a missing tile counts as 1, a tile of 0
  // becomes a random suited tile; a chow runs around its tile (an honour becomes a random suited
  // tile, a 1 moves up and a 9 down).
  static PairDataArr parsePairs(const std::string& text);

 private:
  static std::vector<std::string> split(const std::string& text, char at);
  static int randomSuited();
};

}  // namespace mj
