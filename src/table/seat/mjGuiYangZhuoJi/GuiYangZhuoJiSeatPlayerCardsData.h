#pragma once
#include <memory>
#include <string>

#include "table/seat/SeatPlayerCardsData.h"

namespace mj {

class GuiYangZhuoJiSeatData;

// The hand state of one seat of a Guiyang round: the kongs the seat passed up and made, who
// holds the charging chicken, whether the seat was ready at the end and whether its chickens
// count, and when it may win on another seat's tile. No chows; ting only with the first discard.
class GuiYangZhuoJiSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  static constexpr int kChickenTile = 10;  // the bamboo-one

  static std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>> read(const pf::Table& table);

  // The round this seat belongs to (set by the round; the charging chicken is the round's).
  void setSeatData(GuiYangZhuoJiSeatData* round) { seatData_ = round; }

  pf::Table toTable() const override;
  std::optional<PairDataArr> getChowArr(const CardDataPtr& card) const override;
  PairDataPtr getChowGang(const CardDataPtr& card) const override;
  PairDataPtr getMingGang(const CardDataPtr& card) const override;
  std::optional<PairDataArr> getAnGangArr() const override;
  bool getCanQiangGangWin(const CardDataPtr& card) override;
  bool getCanWin(const CardDataPtr& card, int action) override;
  bool isEnableWin(int uid, const CardDataPtr& card, int action) override;
  bool discard(const CardDataPtr& card) override;
  bool ting(const CardDataPtr& card) override;
  bool shang(const PairDataPtr& pair) override;
  bool win(const CardDataPtr& card, int action, const SeatActionData* previous) override;
  bool beWin(const CardDataPtr& card, const SeatActionData* previous) override;
  bool pass() override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  bool getEnableRequestChow() const override { return false; }
  bool getEnableRequestTing() const override;

  // Ready check: the seat is ready when it waits on a tile; a seat that is not ready stops
  // counting chickens; withBest notes the best waiting-tile value. Gives whether it is ready.
  bool chaJiaoZui(bool withBest);
  // The tile (or the drawn tile) is waited on but wins only as a plain hand, on a seat that has
  // discarded without declaring ting.
  bool getCanWinAllChow(const CardDataPtr& card);
  // The hand-pattern points of winning with the tile; 0 without one.
  int getWinCardPoint(const CardDataPtr& card) const;

  const PairDataArr& getPassGangArr() const { return passGangArr_; }
  void addPassGangArr(PairDataPtr pair) { passGangArr_.push_back(std::move(pair)); }
  bool isExistInPassGangArr(int id) const;
  const PairDataArr& getPassCardArr() const { return passCardArr_; }
  void addPassCard(PairDataPtr pair) { passCardArr_.push_back(std::move(pair)); }
  const PairDataArr& getGangPairArr() const { return gangPairArr_; }
  void addGangPair(PairDataPtr pair) { gangPairArr_.push_back(std::move(pair)); }
  bool getIsHasCFJ() const { return isHasCFJ_; }
  void setIsHasCFJ(bool has) { isHasCFJ_ = has; }
  int getCFJFromUid() const { return cfjFromUid_; }
  void setCFJFromUid(int uid) { cfjFromUid_ = uid; }
  bool getIsJiaoZui() const { return isJiaoZui_; }
  void setIsJiaoZui(bool ready) { isJiaoZui_ = ready; }
  bool getIsCalculateJi() const { return isCalculateJi_; }
  void setIsCalculateJi(bool count) { isCalculateJi_ = count; }
  int getCanTingMaxPoint() const { return canTingMaxPoint_; }
  void setCanTingMaxPoint(int point) { canTingMaxPoint_ = point; }
  bool getIsPassHu() const { return isPassHu_; }
  void setIsPassHu(bool passed) { isPassHu_ = passed; }
  bool getIsWin() const { return isWin_; }
  void setIsWin(bool won) { isWin_ = won; }

 private:
  // Reads the Guiyang keys of the seat table; a refused meld list refuses the table.
  void readGuiYangTable(pf::TableReader& reader);
  bool waitsOn(const CardDataPtr& card);
  // Every kong the hand allows now (less one copy of `leaving`) becomes a passed kong.
  void passOpenGangs(int leaving);
  // The first bamboo-one discarded (plainly, after a kong draw or as the ting discard) fixes the
  // round's charging chicken on this seat.
  void takeChargingChickenOnDiscard(const CardDataPtr& card, int plainStatus, int afterGangStatus);
  void takeChargingChickenOnMeld(const PairDataPtr& pair);
  bool getIsDiscardCFJ() const;
  void setIsDiscardCFJ();
  // The hand without the drawn tile when it holds 3n + 2 tiles: what a tile is added to.
  CardDataArr getWaitingHand() const;

  GuiYangZhuoJiSeatData* seatData_ = nullptr;
  PairDataArr passGangArr_;
  PairDataArr passCardArr_;
  PairDataArr gangPairArr_;
  bool isHasCFJ_ = false;
  int cfjFromUid_ = 0;
  bool isJiaoZui_ = false;
  bool isCalculateJi_ = true;
  int canTingMaxPoint_ = 0;
  bool isPassHu_ = false;
  bool isWin_ = false;
};

using GuiYangZhuoJiSeatPlayerCardsDataPtr = std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>;

}  // namespace mj
