#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/seat/SeatWinData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/PairData.h"
#include "platform/base/TableReader.h"

namespace mj {

class SeatActionData;
using SeatActionDataPtr = std::shared_ptr<SeatActionData>;

// One action at a table: draw, discard, claim, win, doubling or pass. The same record, in the
// same table form, comes in the last-action push, goes out in the action request, is re-delivered
// when the client answers its own requests, and is kept as the round's last actions.
class SeatActionData : public MjActionSource {
 public:
  // None for an absent table; none for a malformed one (wrong types,
  // unknown tile ids, win records that are not tables).
  static SeatActionDataPtr create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<SeatActionDataPtr> read(const pf::Table& table);
  // The action of making a meld: its kind and tiles, the acting uid, the seat taken from (none
  // for an own-turn meld) and the acting seat as the next one. None without a meld.
  static SeatActionDataPtr createWithPair(const PairDataPtr& pair, int uid,
                                          std::optional<int> fromPlayerUid);

  void readTable(pf::TableReader& reader);
  // Keys uid, action, cards, fromUid, nextUids, competeUids, number, hu, huList, doneTask,
  // isWaitWin; a field without a value is left out.
  pf::Table toTable() const;
  std::string tostring() const;

  int getUid() const override { return uid_.value_or(0); }
  bool hasUid() const { return uid_.has_value(); }
  void setUid(std::optional<int> uid) { uid_ = uid; }
  int getAction() const override { return action_; }
  void setAction(int action);
  const std::optional<std::vector<int>>& getCards() const { return cards_; }
  // Replacing the ids rebuilds the tiles and drops everything derived from them.
  void setCards(std::optional<std::vector<int>> cards);
  const std::optional<CardDataArr>& getCardDataArr() const { return cardDataArr_; }
  void setCardDataArr(std::optional<CardDataArr> arr);
  int getFromUid() const { return fromUid_.value_or(0); }
  void setFromUid(std::optional<int> fromUid);
  // Without nextUids, the first read stores the default: the acting seat again after a start,
  // a draw, a meld or a doubling; nobody after any other kind.
  const std::vector<int>& getNextUids();
  const std::optional<std::vector<int>>& getHeldNextUids() const { return nextUids_; }
  void setNextUids(std::optional<std::vector<int>> uids) { nextUids_ = std::move(uids); }
  const std::optional<std::vector<int>>& getCompeteUids() const { return competeUids_; }
  void setCompeteUids(std::optional<std::vector<int>> uids) { competeUids_ = std::move(uids); }
  const std::optional<pf::Table>& getHu() const { return hu_; }
  void setHu(std::optional<pf::Table> hu) { hu_ = std::move(hu); }
  const SeatWinDataPtr& getWinData() const { return winData_; }
  void setWinData(SeatWinDataPtr winData) { winData_ = std::move(winData); }
  const std::optional<std::vector<pf::Table>>& getHuList() const { return huList_; }
  void setHuList(std::optional<std::vector<pf::Table>> huList) { huList_ = std::move(huList); }
  const std::optional<std::vector<SeatWinDataPtr>>& getWinDataArr() const { return winDataArr_; }
  void setWinDataArr(std::optional<std::vector<SeatWinDataPtr>> arr) { winDataArr_ = std::move(arr); }
  int getNumber() const { return number_; }
  void setNumber(int number) { number_ = number; }
  bool getDoneTask() const { return doneTask_; }
  void setDoneTask(bool done) { doneTask_ = done; }
  std::optional<bool> getIsWaitWin() const { return isWaitWin_; }
  void setIsWaitWin(std::optional<bool> waitWin) { isWaitWin_ = waitWin; }

  bool isWinAction() const;
  bool isGangAction() const;
  bool isDrawAction() const;
  bool isGangDrawAction() const;

  CardDataPtr getFirstCard() const override;
  // The meld of a chow, peng or gang with at least one tile; none otherwise.
  PairDataPtr getPairData() const;
  std::string getActionName() const { return getActionName(action_); }
  static std::string getActionName(int action);
  // The tile names joined by ", "; empty in release builds.
  std::string getCardsString() const;

 private:
  // The tiles, the win record and the win list from the table fields.
  void initDerived();
  void dropCardCaches();

  std::optional<int> uid_ = 0;
  int action_ = 0;
  std::optional<std::vector<int>> cards_;
  std::optional<int> fromUid_ = 0;
  std::optional<std::vector<int>> nextUids_;
  std::optional<std::vector<int>> competeUids_;
  std::optional<pf::Table> hu_;
  std::optional<std::vector<pf::Table>> huList_;
  int number_ = 0;
  bool doneTask_ = false;
  std::optional<bool> isWaitWin_;

  std::optional<CardDataArr> cardDataArr_;
  SeatWinDataPtr winData_;
  std::optional<std::vector<SeatWinDataPtr>> winDataArr_;
  mutable std::optional<CardDataPtr> firstCard_;
  mutable std::optional<PairDataPtr> pairData_;
  mutable std::optional<std::string> cardsString_;
};

}  // namespace mj
