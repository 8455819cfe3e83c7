#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjLazyFlags.h"
#include "platform/base/Table.h"

namespace mj {

class PairData;
using PairDataPtr = std::shared_ptr<PairData>;
using PairDataArr = std::vector<PairDataPtr>;

// One group of tiles: a meld a seat laid open or declared, or a group the hand analysis found.
// A chow stores the claimed tile first; every triplet, kong and pair kind stores its one id once.
class PairData {
 public:
  // Makes a chow around a middle tile of number 2-8; the claimed tile is stored first.
  static PairDataPtr createChow(int middleId, int claimedId = 0);
  static PairDataPtr createShunzi(int middleId);
  static PairDataPtr createPeng(int id);
  static PairDataPtr createChowGang(int id);
  static PairDataPtr createMingGang(int id);
  static PairDataPtr createAnGang(int id);
  static PairDataPtr createAnKe(int id);
  static PairDataPtr createJiang(int id);
  static PairDataPtr createKnittedStraight(const std::vector<int>& ids);
  // From the plain form {action, cards, uid, fromUid} and an optional name; nullptr for a
  // value that is not an object.
  static PairDataPtr create(const pf::Table& table);

  PairData(int action, std::vector<int> cards, int uid = 0, int fromUid = 0,
           std::optional<std::string> name = std::nullopt);

  // Exactly the keys action, cards, uid and fromUid.
  pf::Table toTable() const;
  std::string tostring() const;

  int getAction() const { return action_; }
  const std::vector<int>& getCards() const { return cards_; }
  int getUid() const { return uid_; }
  int getFromUid() const { return fromUid_; }
  const std::string& getName() const;
  // The representative tile: the middle of a run, the one tile of the other kinds, none for a
  // knitted straight.
  const CardDataPtr& getCardData() const { return cardData_; }
  const CardDataArr& getCardDataArr() const { return cardDataArr_; }
  void setAction(int action) { action_ = action; }
  void setUid(int uid) { uid_ = uid; }
  void setFromUid(int fromUid) { fromUid_ = fromUid; }
  void setName(std::string name) { name_ = std::move(name); }
  void setCardData(CardDataPtr card) { cardData_ = std::move(card); }
  // The image frame the claim menu shows beside a Guiyang kong option; empty elsewhere.
  const std::string& getGyzjFlag() const { return gyzjFlag_; }
  void setGyzjFlag(std::string flag) { gyzjFlag_ = std::move(flag); }

  // All tiles as the group lies, the tiles from the owner's own hand, and the tiles taken out of
  // the hand when the meld is made; each computed once.
  const CardDataArr& getAllCardData() const;
  const CardDataArr& getAllSelfCardData() const;
  const CardDataArr& getAllNeedRemoveCardData() const;

  bool containCardId(int id) const;
  bool containOrdinalNum(int num) const;
  bool containTerminal() const;
  bool containHonor() const;
  bool isGreen() const;
  bool isLowerFour() const;
  bool isUpperFour() const;
  bool isLower() const;
  bool isMiddle() const;
  bool isUpper() const;
  bool isReversible() const;

  // Works out every kept answer now, so that a record shared read only is never written later.
  void warmAnswers() const;

  // Takes the tiles to remove out of the hand, all or nothing; gives the removed tiles.
  CardDataArr removeNeedRemoveCardDataArrFromArr(CardDataArr& hand) const;

 private:
  enum Answer : unsigned {
    kContainTerminal,
    kContainHonor,
    kGreen,
    kLowerFour,
    kUpperFour,
    kLower,
    kMiddle,
    kUpper,
    kReversible,
  };
  static PairDataPtr createSet(int action, int id);
  bool isRun() const;
  bool isKnitted() const;
  // The representative tile's number when the group is a suited group other than a knitted
  // straight, else 0.
  int suitedNum() const;
  bool positionTest(int runLow, int runHigh, int setLow, int setHigh) const;
  CardDataArr sortedTiles() const;
  CardDataArr repeatTile(std::size_t times) const;
  CardDataArr ownTiles(bool forRemoval) const;

  int action_ = 0;
  std::vector<int> cards_;
  int uid_ = 0;
  int fromUid_ = 0;
  mutable std::optional<std::string> name_;
  CardDataArr cardDataArr_;
  CardDataPtr cardData_;
  std::string gyzjFlag_;
  mutable std::optional<CardDataArr> allCardData_;
  mutable std::optional<CardDataArr> allSelfCardData_;
  mutable std::optional<CardDataArr> allNeedRemoveCardData_;
  MjLazyFlags answers_;
};

}  // namespace mj
