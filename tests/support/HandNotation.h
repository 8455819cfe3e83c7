#pragma once
// The one notation of tiles, hands and groups in the tests.
//
// Tiles: "5w" characters, "5s" bamboo, "5t" dots, "E" "S" "W" "N" winds, "Z" "F" "B" the red,
// green and white dragons; a hand is its tiles apart by spaces: "1w 2w 3w 5t 5t E". Groups: a kind
// letter and a tile: "j" pair, "k" concealed triplet, "s" concealed run (by its middle tile), "c"
// claimed chow (middle tile), "p" pung, "g" kong on a discard, "m" added kong, "a" concealed kong;
// so "s2w kE j5t pS" is a run 1-2-3 of characters, a concealed triplet of east, a pair of 5 dots
// and a pung of south. Bad texts throw.
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/PairData.h"

namespace testsupport {

inline int tileId(std::string_view text) {
  static const std::map<std::string_view, int> honours{{"E", mj::ZI_DONG}, {"S", mj::ZI_NAN},   {"W", mj::ZI_XI},
                                                       {"N", mj::ZI_BEI},  {"Z", mj::ZI_ZHONG}, {"F", mj::ZI_FA},
                                                       {"B", mj::ZI_BAI}};
  if (auto it = honours.find(text); it != honours.end()) return it->second;
  if (text.size() != 2 || text[0] < '1' || text[0] > '9' || std::string_view("wst").find(text[1]) == std::string_view::npos) {
    throw std::invalid_argument("bad tile " + std::string(text));
  }
  int num = text[0] - '0';
  int type = text[1] == 'w' ? mj::kWanType : text[1] == 's' ? mj::kSuoType : mj::kTongType;
  return 9 * (type - 1) + num;
}

inline std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The tile ids of a hand, in its order.
inline std::vector<int> ids(std::string_view text) {
  std::vector<int> out;
  for (const auto& word : words(text)) out.push_back(tileId(word));
  return out;
}

inline mj::CardDataArr tiles(std::string_view text) { return mj::CardData::createArr(ids(text)); }

inline mj::CardDataPtr tile(std::string_view text) {
  return text.empty() ? nullptr : mj::CardData::create(tileId(text));
}

struct Groups {
  mj::PairDataArr hand;   // the decomposition's groups
  mj::PairDataArr melds;  // the seat's melds
};

inline Groups groups(std::string_view text) {
  using mj::PairData;
  Groups out;
  for (const auto& word : words(text)) {
    int id = tileId(std::string_view(word).substr(1));
    switch (word[0]) {
      case 'j': out.hand.push_back(PairData::createJiang(id)); break;
      case 'k': out.hand.push_back(PairData::createAnKe(id)); break;
      case 's': out.hand.push_back(PairData::createShunzi(id)); break;
      case 'c': out.melds.push_back(PairData::createChow(id, id)); break;
      case 'p': out.melds.push_back(PairData::createPeng(id)); break;
      case 'g': out.melds.push_back(PairData::createChowGang(id)); break;
      case 'm': out.melds.push_back(PairData::createMingGang(id)); break;
      case 'a': out.melds.push_back(PairData::createAnGang(id)); break;
      default: throw std::invalid_argument("bad group " + word);
    }
    if (!(word[0] == 'j' || word[0] == 'k' || word[0] == 's' ? out.hand.back() : out.melds.back())) {
      throw std::invalid_argument("group not made: " + word);
    }
  }
  return out;
}

}  // namespace testsupport
