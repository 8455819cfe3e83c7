#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatEquipList.h"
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

// One seat's state in one round: the concealed hand with the tile just drawn, the discards with
// their flags, the melds, ting, auto-play, void suit, money state and doubling, the deal-model
// tiles of a robot seat, and what the seat may do at this moment. Each rule family subclasses it.
class SeatPlayerCardsData : public MjPlayerCardsSource {
 public:
  using TingDict = std::map<int, CardDataArr>;
  using CardCountDict = std::array<int, kMaxCardId + 1>;
  using OutDataArr = std::vector<SeatOutDataPtr>;

  // None for an absent table; none for a malformed one (wrong types, lists
  // that are not lists, unknown tile ids); a refused table builds nothing.
  static SeatPlayerCardsDataPtr create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<SeatPlayerCardsDataPtr> read(const pf::Table& table);

  SeatPlayerCardsData() = default;
  ~SeatPlayerCardsData() override = default;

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

  // ---- the rules engine's view of the seat ----
  std::optional<CardDataArr> getHandCardDataArr() const override { return handCardDataArr_; }
  // The hand as held, for the hot hand tests of the robots that must not copy it.
  const std::optional<CardDataArr>& peekHandCardDataArr() const { return handCardDataArr_; }
  CardDataPtr getDrawCardData() const override { return drawCardData_; }
  PairDataArr getPairDataArr() const override { return pairDataArr_.value_or(PairDataArr{}); }
  std::size_t getOutDataCount() const override { return outDataArr_ ? outDataArr_->size() : 0; }
  std::size_t getDidWinCardDataCount() const override;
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
  const std::optional<pf::Table>& getAiParams() const { return aiParams_; }
  void setAiParams(std::optional<pf::Table> params) { aiParams_ = std::move(params); }
  bool getIsBeWin() const { return isBeWin_; }
  void setIsBeWin(bool beWin) { isBeWin_ = beWin; }

  // ---- derived objects and runtime values ----
  void setDrawCardData(CardDataPtr card) { drawCardData_ = std::move(card); }
  // A new hand drops every cache built from the old one.
  void setHandCardDataArr(std::optional<CardDataArr> hand);
  const std::optional<OutDataArr>& getOutDataArr() const { return outDataArr_; }
  void setOutDataArr(std::optional<OutDataArr> outs);
  void setPairDataArr(std::optional<PairDataArr> pairs) { pairDataArr_ = std::move(pairs); }
  const std::optional<CardDataArr>& getDealCardDataArr() const { return dealCardDataArr_; }
  void setDealCardDataArr(std::optional<CardDataArr> arr) { dealCardDataArr_ = std::move(arr); }
  const std::optional<CardDataArr>& getDealWinCardDataArr() const { return dealWinCardDataArr_; }
  void setDealWinCardDataArr(std::optional<CardDataArr> arr) { dealWinCardDataArr_ = std::move(arr); }
  const SeatActionDataPtr& getTmpChangeActionData() const { return tmpChangeActionData_; }
  void setTmpChangeActionData(SeatActionDataPtr answer) { tmpChangeActionData_ = std::move(answer); }
  const std::optional<CardDataArr>& getDidWinCardDataArr() const { return didWinCardDataArr_; }
  void setDidWinCardDataArr(std::optional<CardDataArr> arr) { didWinCardDataArr_ = std::move(arr); }
  int getSeatStatus() const { return seatStatus_; }
  void setSeatStatus(int status) { seatStatus_ = status; }
  std::optional<int> getLeftUid() const { return leftUid_; }
  void setLeftUid(std::optional<int> uid) { leftUid_ = uid; }
  bool getIsStart() const { return isStart_; }
  void setIsStart(bool start) { isStart_ = start; }
  int getWillActionNumber() const { return willActionNumber_; }

  // ---- hand, discard and meld primitives ----
  bool removeHandCard(const CardDataPtr& card);
  bool addHandCard(const CardDataPtr& card);
  bool addOutCard(const CardDataPtr& card);
  bool addPair(const PairDataPtr& pair);
  const CardCountDict& getCardCountDict() const;
  int getCardCountWithId(int id) const;
  bool isHasHandCardWithId(int id) const { return getCardCountWithId(id) > 0; }
  void addCardCount(int id, int amount = 1);
  void removeCardCount(int id, int amount = 1);

  // ---- queries ----
  const OutDataArr& getShowOutDataArr();
  int getDiscardBreakpoint();
  SeatOutDataPtr getLastOutCardData() const;
  CardDataArr getAllShowCardData() const;
  CardDataArr getAllCardData() const;
  std::string getFromName() const;
  // The own seat's equipment from the bag; the others' as the seat driver stored it.
  EquipDataArrPtr getEquipDataArr() { return SeatEquipList::resolve(uid_, equipDataArr_); }
  void setEquipDataArr(EquipDataArrPtr equips) { equipDataArr_ = std::move(equips); }
  bool isDidWin() const { return getDidWinCardDataCount() > 0; }
  std::string tostring() const;

  // ---- enable flags and claim tests ----
  bool getEnableDiscard() const { return enableDiscard_; }
  bool getEnableDraw() const { return enableDraw_; }
  bool getEnableGangDraw() const { return enableGangDraw_; }
  bool getEnableChow() const { return enableChow_; }
  bool getEnablePeng() const { return enablePeng_; }
  bool getEnableGang() const { return enableGang_; }
  bool getEnableTing() const { return enableTing_; }
  bool getEnableDouble() const { return enableDouble_; }
  bool getEnableWin() const { return enableWin_; }
  // A seat that declared ting, or won without the right to change its hand, discards only its
  // drawn tile; it (and a seat on auto-play) does not control its hand.
  bool getOnlyEnableDiscardDrawCard() const;
  bool getEnableControlHandCard() const;
  bool getEnableClickDiscard() const;
  bool getNeedAutoDiscard() const;
  bool getNeedSendPass() const;
  std::optional<PairDataArr> getMingGangArr();
  std::optional<PairDataArr> getGangArr(const CardDataPtr& card);
  const TingDict& getTingDict();
  CardDataArr getEnableTingCardDataArr();
  const CardDataArr& getEnableWinCardDataArr();
  bool getIsXiaJiao() { return !getEnableWinCardDataArr().empty(); }
  bool getIsWaitWinForDiscard(const CardDataPtr& card);
  // Whether this seat may answer a tile: `kind` is the claim already made in the window, none
  // for a plain discard.
  bool isEnableShang(int uid, int lastActionKind, const CardDataPtr& card, std::optional<int> kind);
  bool isInNextUids(const std::vector<int>& uids) const;
  bool isLeftUid(std::optional<int> uid) const;
  bool firstOutCardIsTing() const;
  bool firstOutCardIsBeenShang() const;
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
  // Reads the list of melds under the key, each {action, cards, uid, fromUid}; with meldKindsOnly
  // an action that is no meld kind refuses the list.
  static std::optional<PairDataArr> readMeldList(pf::TableReader& reader, const std::string& key,
                                                 bool meldKindsOnly = true);

 private:
  // Takes a tile out of the hand onto the discards; shared by discard and ting.
  bool discardCard(const CardDataPtr& card, bool declareTing, const char* failLine);
  void clearEnableFlags();
  bool anyOfferSet() const;
  void offerWin();
  void offerTing();
  // Chow, peng and gang offers on another seat's discard.
  void offerClaims(const CardDataPtr& card, int discarderUid);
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
  bool isBeWin_ = false;

  // Read from the table, turned into objects by initData.
  int draw_ = 0;
  std::optional<std::vector<int>> handList_;
  std::optional<OutDataArr> outList_;
  std::optional<PairDataArr> pairList_;
  SeatActionDataPtr tmpChangeAction_;

 protected:
  // Derived objects.
  CardDataPtr drawCardData_;
  std::optional<CardDataArr> handCardDataArr_;
  std::optional<OutDataArr> outDataArr_;
  std::optional<PairDataArr> pairDataArr_;
  std::optional<CardDataArr> dealCardDataArr_;
  std::optional<CardDataArr> dealWinCardDataArr_;
  SeatActionDataPtr tmpChangeActionData_;
  std::optional<CardDataArr> didWinCardDataArr_;

  // Runtime values.
  int seatStatus_ = 0;
  std::optional<int> leftUid_;
  bool isStart_ = false;
  int willActionNumber_ = 0;
  EquipDataArrPtr equipDataArr_;

  bool enableDiscard_ = false;
  bool enableDraw_ = false;
  bool enableGangDraw_ = false;
  bool enableChow_ = false;
  bool enablePeng_ = false;
  bool enableGang_ = false;
  bool enableTing_ = false;
  bool enableDouble_ = false;
  bool enableWin_ = false;

  // Caches.
  mutable std::optional<CardCountDict> cardCountDict_;
  std::optional<TingDict> tingDict_;
  std::optional<CardDataArr> enableWinCardDataArr_;
  std::optional<OutDataArr> showOutDataArr_;
  std::optional<int> discardBreakpoint_;
  std::optional<int> tmpDiscardBreakpoint_;
};

}  // namespace mj
