#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/ai/AiParamsData.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatClaimOffers.h"
#include "table/seat/SeatEquipList.h"
#include "table/seat/SeatHand.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjHandDataEx.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/PairData.h"
#include "platform/base/TableReader.h"

namespace mj {

class SeatPlayerCardsData;
using SeatPlayerCardsDataPtr = std::shared_ptr<SeatPlayerCardsData>;

// One seat's state in one round: ting, auto-play, void suit, money state and doubling, the
// deal-model tiles of a robot seat, and its two parts, reached through it: the hand (the tiles
// held, drawn, discarded, melded and won on) and the claim offers (what the seat may do at this
// moment). Each rule family subclasses it and narrows the overridable operations.
class SeatPlayerCardsData : public MjPlayerCardsSource, public std::enable_shared_from_this<SeatPlayerCardsData> {
 public:
  using TingDict = SeatHand::TingDict;
  using CardCountDict = SeatHand::CardCountDict;
  using OutDataArr = SeatHand::OutDataArr;

  // None for an absent table; none for a malformed one (wrong types, lists
  // that are not lists, unknown tile ids); a refused table builds nothing.
  static SeatPlayerCardsDataPtr create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<SeatPlayerCardsDataPtr> read(const pf::Table& table);

  SeatPlayerCardsData() = default;
  ~SeatPlayerCardsData() override = default;
  SeatPlayerCardsData(const SeatPlayerCardsData&) = delete;
  SeatPlayerCardsData& operator=(const SeatPlayerCardsData&) = delete;

  // Reads the declared fields, then builds the derived objects (initData) and applies the
  // opening rule.
  void readTable(pf::TableReader& reader);

  // ---- overridable by rule families ----
  virtual void initData();
  virtual pf::Table toTable() const;
  virtual CardDataArr getUIHandCardDataArr() const;
  virtual bool isNeedShowOutData(const SeatOutData& out) const;
  virtual std::optional<PairDataArr> getChowArr(const CardDataPtr& card) const;
  virtual PairDataPtr getPeng(const CardDataPtr& card) const;
  virtual PairDataPtr getChowGang(const CardDataPtr& card) const;
  virtual PairDataPtr getMingGang(const CardDataPtr& card) const;
  virtual std::optional<PairDataArr> getAnGangArr() const;
  virtual bool getCanQiangGangWin(const CardDataPtr& card);
  virtual bool getCanWin(const CardDataPtr& card, int action);
  virtual std::vector<int> getEnableActionArr() const;
  virtual bool getIsPlaying() const { return true; }
  virtual bool isEnableWin(int uid, const CardDataPtr& card, int action);
  virtual bool discard(const CardDataPtr& card);
  virtual bool ting(const CardDataPtr& card);
  virtual bool shang(const PairDataPtr& pair);
  virtual bool win(const CardDataPtr& card, int action, const SeatActionData* previous);
  virtual bool beWin(const CardDataPtr& card, const SeatActionData* previous);
  virtual bool pass();
  // The hand analysis of the family; the base reads standard shapes only.
  virtual MjHandDataExPtr newHandData(const CardDataArr& cards) const;
  virtual bool getEnableRequestDouble() const { return false; }
  virtual bool getEnableRequestChow() const { return true; }
  virtual bool getEnableRequestTing() const { return true; }
  virtual bool getEnableChangeWin() const { return false; }
  virtual std::optional<int> getBestLackCardType() const { return std::nullopt; }
  virtual std::optional<CardDataArr> getLackCardData() const { return std::nullopt; }
  virtual bool isNeedConfirmLose() const { return false; }
  // The robots' hand counts: a tile of the void suit, the pairs of the hand and the all-pungs
  // distance, each leaving the void-suit tiles out (the base plays no void suit).
  virtual bool ai_isLack(const CardDataPtr& card) const { (void)card; return false; }
  virtual int ai_duiziCount() const;
  virtual int ai_pengpenghuNeedCount() const;

  // ---- the rules engine's view of the seat ----
  std::optional<CardDataArr> getHandCardDataArr() const override { return hand_.peekHandCardDataArr(); }
  // The hand as held, for the hot hand tests of the robots that must not copy it.
  const std::optional<CardDataArr>& peekHandCardDataArr() const { return hand_.peekHandCardDataArr(); }
  CardDataPtr getDrawCardData() const override { return hand_.getDrawCardData(); }
  PairDataArr getPairDataArr() const override { return hand_.peekPairDataArr().value_or(PairDataArr{}); }
  std::size_t getOutDataCount() const override { return hand_.getOutDataCount(); }
  std::size_t getDidWinCardDataCount() const override { return hand_.getDidWinCardDataCount(); }
  bool getTing() const override { return ting_; }

  // ---- declared fields ----
  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  bool getHost() const { return host_; }
  void setHost(bool host) { host_ = host; }
  bool getReady() const { return ready_; }
  void setReady(bool ready) { ready_ = ready; }
  void setTing(bool ting) { ting_ = ting; }
  bool getRobot() const { return isRobot_; }
  void setRobot(bool robot) { isRobot_ = robot; }
  const std::optional<std::vector<int>>& getDealCards() const { return dealCards_; }
  void setDealCards(std::optional<std::vector<int>> ids) { dealCards_ = std::move(ids); }
  const std::optional<std::vector<int>>& getDealWinCards() const { return dealWinCards_; }
  void setDealWinCards(std::optional<std::vector<int>> ids) { dealWinCards_ = std::move(ids); }
  const std::optional<std::vector<int>>& getDrawWinCards() const { return drawWinCards_; }
  void setDrawWinCards(std::optional<std::vector<int>> ids) { drawWinCards_ = std::move(ids); }
  const std::optional<std::vector<int>>& getDidWinCards() const { return didWinCards_; }
  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  int getPosition() const { return position_; }
  void setPosition(int position) { position_ = position; }
  std::optional<int> getLack() const override { return lack_; }
  int getChargeStatus() const { return chargeStatus_; }
  void setChargeStatus(int status) { chargeStatus_ = status; }
  int getDouble() const { return double_; }
  void setDouble(int count) { double_ = count; }
  int getMaxDouble() const { return maxDouble_; }
  void setMaxDouble(int cap) { maxDouble_ = cap; }
  bool getDoneTask() const { return doneTask_; }
  void setDoneTask(bool done) { doneTask_ = done; }
  // The seat's AI entry as the round's set-up gave it (and the seat table keeps it), and its record.
  const std::optional<pf::Table>& getAiParams() const { return aiParams_; }
  void setAiParams(std::optional<pf::Table> params);
  const AiParamsDataPtr& getAiParamsData() const { return aiParamsData_; }
  bool getIsBeWin() const { return isBeWin_; }
  void setIsBeWin(bool beWin) { isBeWin_ = beWin; }

  // ---- derived objects and runtime values ----
  void setDrawCardData(CardDataPtr card) { hand_.setDrawCardData(std::move(card)); }
  // A new hand drops every cache built from the old one.
  void setHandCardDataArr(std::optional<CardDataArr> hand) { hand_.setHandCardDataArr(std::move(hand)); }
  const std::optional<OutDataArr>& getOutDataArr() const { return hand_.getOutDataArr(); }
  void setOutDataArr(std::optional<OutDataArr> outs) { hand_.setOutDataArr(std::move(outs)); }
  void setPairDataArr(std::optional<PairDataArr> pairs) { hand_.setPairDataArr(std::move(pairs)); }
  const std::optional<CardDataArr>& getDealCardDataArr() const { return dealCardDataArr_; }
  void setDealCardDataArr(std::optional<CardDataArr> arr) { dealCardDataArr_ = std::move(arr); }
  const std::optional<CardDataArr>& getDealWinCardDataArr() const { return dealWinCardDataArr_; }
  void setDealWinCardDataArr(std::optional<CardDataArr> arr) { dealWinCardDataArr_ = std::move(arr); }
  const SeatActionDataPtr& getTmpChangeActionData() const { return tmpChangeActionData_; }
  void setTmpChangeActionData(SeatActionDataPtr answer) { tmpChangeActionData_ = std::move(answer); }
  const std::optional<CardDataArr>& getDidWinCardDataArr() const { return hand_.getDidWinCardDataArr(); }
  void setDidWinCardDataArr(std::optional<CardDataArr> arr) { hand_.setDidWinCardDataArr(std::move(arr)); }
  int getSeatStatus() const { return seatStatus_; }
  void setSeatStatus(int status) { seatStatus_ = status; }
  std::optional<int> getLeftUid() const { return leftUid_; }
  void setLeftUid(std::optional<int> uid) { leftUid_ = uid; }
  bool getIsStart() const { return isStart_; }
  void setIsStart(bool start) { isStart_ = start; }
  int getWillActionNumber() const { return willActionNumber_; }

  // ---- hand, discard and meld primitives ----
  bool removeHandCard(const CardDataPtr& card) { return hand_.removeHandCard(card); }
  bool addHandCard(const CardDataPtr& card) { return hand_.addHandCard(card); }
  bool addOutCard(const CardDataPtr& card) { return hand_.addOutCard(card); }
  bool addPair(const PairDataPtr& pair) { return hand_.addPair(pair); }
  const CardCountDict& getCardCountDict() const { return hand_.getCardCountDict(); }
  int getCardCountWithId(int id) const { return hand_.getCardCountWithId(id); }
  bool isHasHandCardWithId(int id) const { return getCardCountWithId(id) > 0; }
  void addCardCount(int id, int amount = 1) { hand_.addCardCount(id, amount); }
  void removeCardCount(int id, int amount = 1) { hand_.removeCardCount(id, amount); }

  // ---- queries ----
  const OutDataArr& getShowOutDataArr() { return hand_.getShowOutDataArr(); }
  int getDiscardBreakpoint() { return hand_.getDiscardBreakpoint(); }
  SeatOutDataPtr getLastOutCardData() const { return hand_.getLastOutCardData(); }
  CardDataArr getAllShowCardData() const { return hand_.getAllShowCardData(); }
  CardDataArr getAllCardData() const { return hand_.getAllCardData(); }
  std::string getFromName() const;
  // The own seat's equipment from the bag; the others' as the seat driver stored it.
  EquipDataArrPtr getEquipDataArr() { return SeatEquipList::resolve(uid_, equipDataArr_); }
  void setEquipDataArr(EquipDataArrPtr equips) { equipDataArr_ = std::move(equips); }
  bool isDidWin() const { return getDidWinCardDataCount() > 0; }
  std::string tostring() const;

  // ---- enable flags and claim tests ----
  bool getEnableDiscard() const { return offers_.getEnableDiscard(); }
  bool getEnableDraw() const { return offers_.getEnableDraw(); }
  bool getEnableGangDraw() const { return offers_.getEnableGangDraw(); }
  bool getEnableChow() const { return offers_.getEnableChow(); }
  bool getEnablePeng() const { return offers_.getEnablePeng(); }
  bool getEnableGang() const { return offers_.getEnableGang(); }
  bool getEnableTing() const { return offers_.getEnableTing(); }
  bool getEnableDouble() const { return offers_.getEnableDouble(); }
  bool getEnableWin() const { return offers_.getEnableWin(); }
  // A seat that declared ting, or won without the right to change its hand, discards only its
  // drawn tile; it (and a seat on auto-play) does not control its hand.
  bool getOnlyEnableDiscardDrawCard() const;
  bool getEnableControlHandCard() const;
  bool getEnableClickDiscard() const { return offers_.getEnableClickDiscard(); }
  bool getNeedAutoDiscard() const { return offers_.getNeedAutoDiscard(); }
  bool getNeedSendPass() const { return offers_.getNeedSendPass(); }
  std::optional<PairDataArr> getMingGangArr() { return offers_.getMingGangArr(); }
  std::optional<PairDataArr> getGangArr(const CardDataPtr& card) { return offers_.getGangArr(card); }
  const TingDict& getTingDict() { return hand_.getTingDict(); }
  CardDataArr getEnableTingCardDataArr() { return hand_.getEnableTingCardDataArr(); }
  const CardDataArr& getEnableWinCardDataArr() { return hand_.getEnableWinCardDataArr(); }
  bool getIsXiaJiao() { return !getEnableWinCardDataArr().empty(); }
  bool getIsWaitWinForDiscard(const CardDataPtr& card) { return hand_.getIsWaitWinForDiscard(card); }
  // Whether this seat may answer a tile: `kind` is the claim already made in the window, none
  // for a plain discard.
  bool isEnableShang(int uid, int lastActionKind, const CardDataPtr& card, std::optional<int> kind) {
    return offers_.isEnableShang(uid, lastActionKind, card, kind);
  }
  bool isInNextUids(const std::vector<int>& uids) const;
  bool isLeftUid(std::optional<int> uid) const;
  bool firstOutCardIsTing() const { return hand_.firstOutCardIsTing(); }
  bool firstOutCardIsBeenShang() const { return hand_.firstOutCardIsBeenShang(); }
  // Recomputes the flags after the round has applied the action to every seat.
  void didAction(SeatActionData* action, bool clearOnly);

  // ---- applying actions and seat events ----
  bool ready();
  bool host();
  bool nohost();
  void willAction(const SeatActionData* action, int number);
  void actionFailed(const SeatActionData* action);
  // Applies one numbered action to this seat; `previous` is the round's last action before it.
  bool action(SeatActionData* action, const SeatActionData* previous);
  bool draw(const CardDataPtr& card);
  bool gangdraw(const CardDataPtr& card);
  bool beShang(const PairDataPtr& pair);
  // Takes one doubling (the `double` operation).
  bool doDouble();
  bool lack(int suitType);
  bool confirmLose(bool lose);

 protected:
  // The log line of an operation, with the seat's uid.
  void logOperation(const char* name) const;
  // The tiles, for the families' own moves.
  SeatHand& hand() { return hand_; }
  const SeatHand& hand() const { return hand_; }
  // Reads the list of melds under the key, each {action, cards, uid, fromUid}; with meldKindsOnly
  // an action that is no meld kind refuses the list.
  static std::optional<PairDataArr> readMeldList(pf::TableReader& reader, const std::string& key,
                                                 bool meldKindsOnly = true);

 private:
  // Takes a tile out of the hand onto the discards; shared by discard and ting.
  bool discardCard(const CardDataPtr& card, bool declareTing, const char* failLine);
  std::optional<OutDataArr> readOutList(pf::TableReader& reader);

  // Declared fields.
  int uid_ = 0;
  bool host_ = false;
  bool ready_ = false;
  bool ting_ = false;
  bool isRobot_ = false;
  std::optional<std::vector<int>> dealCards_;
  std::optional<std::vector<int>> dealWinCards_;
  std::optional<std::vector<int>> drawWinCards_;
  int direction_ = 0;
  int position_ = 0;
  std::optional<int> lack_;
  std::optional<std::vector<int>> didWinCards_;
  int chargeStatus_ = 0;
  int double_ = 0;
  int maxDouble_ = 0;
  bool doneTask_ = false;
  std::optional<pf::Table> aiParams_;
  AiParamsDataPtr aiParamsData_;
  bool isBeWin_ = false;

  // Read from the table, turned into objects by initData.
  int draw_ = 0;
  std::optional<std::vector<int>> handList_;
  std::optional<OutDataArr> outList_;
  std::optional<PairDataArr> pairList_;
  SeatActionDataPtr tmpChangeAction_;

  // Derived objects.
  std::optional<CardDataArr> dealCardDataArr_;
  std::optional<CardDataArr> dealWinCardDataArr_;
  SeatActionDataPtr tmpChangeActionData_;

  // Runtime values.
  int seatStatus_ = 0;
  std::optional<int> leftUid_;
  bool isStart_ = false;
  int willActionNumber_ = 0;
  EquipDataArrPtr equipDataArr_;

  SeatHand hand_{*this};
  SeatClaimOffers offers_{*this, hand_};
};

}  // namespace mj
