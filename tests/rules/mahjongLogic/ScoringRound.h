#pragma once
// Hands, groups and rounds for the scoring tests and benchmarks, built from short texts.
//
// Tiles: "5w" characters, "5s" bamboo, "5t" dots, "E" "S" "W" "N" winds, "Z" "F" "B" the red,
// green and white dragons. Groups: a kind letter and a tile: "j" pair, "k" concealed triplet,
// "s" concealed run (by its middle tile), "c" claimed chow (middle tile), "p" pung, "g" kong on a
// discard, "m" added kong, "a" concealed kong; so "s2w kE j5t pS" is a run 1-2-3 of characters,
// a concealed triplet of east, a pair of 5 dots and a pung of south. Bad texts throw.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj::scoringtest {

inline int tileId(std::string_view text) {
  static const std::map<std::string_view, int> honours{{"E", ZI_DONG}, {"S", ZI_NAN},   {"W", ZI_XI}, {"N", ZI_BEI},
                                                       {"Z", ZI_ZHONG}, {"F", ZI_FA}, {"B", ZI_BAI}};
  if (auto it = honours.find(text); it != honours.end()) return it->second;
  if (text.size() != 2 || text[0] < '1' || text[0] > '9' || std::string_view("wst").find(text[1]) == std::string_view::npos) {
    throw std::invalid_argument("bad tile " + std::string(text));
  }
  int num = text[0] - '0';
  int type = text[1] == 'w' ? kWanType : text[1] == 's' ? kSuoType : kTongType;
  return 9 * (type - 1) + num;
}

inline std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

inline CardDataArr tiles(std::string_view text) {
  CardDataArr out;
  for (const auto& word : words(text)) out.push_back(CardData::create(tileId(word)));
  return out;
}

inline CardDataPtr tile(std::string_view text) { return text.empty() ? nullptr : CardData::create(tileId(text)); }

struct Groups {
  PairDataArr hand;   // the decomposition's groups
  PairDataArr melds;  // the seat's melds
};

inline Groups groups(std::string_view text) {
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

// A record of one decomposition, put together as the developer testers do.
template <class Record = MjData>
std::shared_ptr<Record> record(std::string_view groupText, std::string_view win = "", std::string_view hand = "",
                               PairDataPtr knitted = nullptr) {
  Groups g = groups(groupText);
  return MjData::createForTest<Record>(tile(win), g.melds, g.hand, tiles(hand), false, false, false, knitted);
}

// The parts of a round the scoring reads, set directly by a test.
struct TestAction : MjActionSource {
  CardDataPtr firstCard;
  int action = 0;
  int uid = 0;
  CardDataPtr getFirstCard() const override { return firstCard; }
  int getAction() const override { return action; }
  int getUid() const override { return uid; }
};

struct TestPlayerCards : MjPlayerCardsSource {
  std::optional<CardDataArr> hand;
  CardDataPtr draw;
  PairDataArr melds;
  std::size_t outCount = 0;
  std::size_t didWinCount = 0;
  bool ting = false;
  std::optional<int> lack;
  std::optional<CardDataArr> getHandCardDataArr() const override { return hand; }
  CardDataPtr getDrawCardData() const override { return draw; }
  PairDataArr getPairDataArr() const override { return melds; }
  std::size_t getOutDataCount() const override { return outCount; }
  std::size_t getDidWinCardDataCount() const override { return didWinCount; }
  bool getTing() const override { return ting; }
  std::optional<int> getLack() const override { return lack; }
};

struct TestRound : MjRoundSource {
  std::map<int, TestPlayerCards> players;
  std::optional<TestAction> lastAction;
  std::size_t remain = 50;
  int bid = 1;
  bool anyShang = false;
  std::set<int> tianTing;
  const MjPlayerCardsSource* getPlayerCardsDataWithUid(int uid) const override {
    auto it = players.find(uid);
    return it == players.end() ? nullptr : &it->second;
  }
  const MjActionSource* getLastActionData() const override { return lastAction ? &*lastAction : nullptr; }
  std::size_t getRemainCount() const override { return remain; }
  int getBid() const override { return bid; }
  bool hasAnyOneShang() const override { return anyShang || std::any_of(players.begin(), players.end(), [](auto& p) {
                                             return !p.second.melds.empty();
                                           }); }
  bool isTianTingWithUid(int uid) const override { return tianTing.count(uid) > 0; }

  // Seat uid holds the concealed tiles and melds; with 14 tiles (a self-draw) the last is drawn.
  TestPlayerCards& seat(int uid, std::string_view hand, std::string_view meldText = "") {
    TestPlayerCards& player = players[uid];
    player.hand = tiles(hand);
    player.melds = groups(meldText).melds;
    if (player.hand->size() % 3 == 2) player.draw = player.hand->back();
    return player;
  }
  void last(int action, int uid, std::string_view card = "") {
    lastAction = TestAction{};
    lastAction->action = action;
    lastAction->uid = uid;
    lastAction->firstCard = tile(card);
  }
};

}  // namespace mj::scoringtest
