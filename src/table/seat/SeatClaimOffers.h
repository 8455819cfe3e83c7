#pragma once
#include <optional>
#include <vector>

#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class SeatHand;
class SeatPlayerCardsData;

// What one seat may do at this moment: the offers (discard, draw, kong draw, chow, pung, kong,
// ting, doubling, win) worked out after each action the round applied, and the base tests of
// which melds and wins the hand allows. The seat's family narrows the tests through the seat's
// overridable operations, which the offers always ask.
class SeatClaimOffers {
 public:
  SeatClaimOffers(SeatPlayerCardsData& seat, SeatHand& hand) : seat_(seat), hand_(hand) {}
  SeatClaimOffers(const SeatClaimOffers&) = delete;
  SeatClaimOffers& operator=(const SeatClaimOffers&) = delete;

  bool getEnableDiscard() const { return enableDiscard_; }
  bool getEnableDraw() const { return enableDraw_; }
  bool getEnableGangDraw() const { return enableGangDraw_; }
  bool getEnableChow() const { return enableChow_; }
  bool getEnablePeng() const { return enablePeng_; }
  bool getEnableGang() const { return enableGang_; }
  bool getEnableTing() const { return enableTing_; }
  bool getEnableDouble() const { return enableDouble_; }
  bool getEnableWin() const { return enableWin_; }

  // Recomputes the offers for the action the round has applied to every seat; with clearOnly
  // the offers are only cleared.
  void didAction(SeatActionData& action, bool clearOnly);
  void clearEnableFlags();
  // Passing drops the claims and keeps the turn (discard or draw).
  void pass();

  // The buttons of the offers, pass last; none on auto-play or while a request is out.
  std::vector<int> getEnableActionArr() const;
  bool getEnableClickDiscard() const;
  bool getNeedAutoDiscard() const;
  bool getNeedSendPass() const;

  // ---- the base claim tests ----
  std::optional<PairDataArr> getChowArr(const CardDataPtr& card) const;
  PairDataPtr getPeng(const CardDataPtr& card) const;
  PairDataPtr getChowGang(const CardDataPtr& card) const;
  PairDataPtr getMingGang(const CardDataPtr& card) const;
  std::optional<PairDataArr> getAnGangArr() const;
  std::optional<PairDataArr> getMingGangArr();
  std::optional<PairDataArr> getGangArr(const CardDataPtr& card);
  bool getCanWin(const CardDataPtr& card);
  bool getCanQiangGangWin(const CardDataPtr& card);
  bool isEnableWin(const CardDataPtr& card, int action);
  bool isEnableShang(int uid, int lastActionKind, const CardDataPtr& card, std::optional<int> kind);

 private:
  bool anyOfferSet() const;
  void offerWin();
  void offerTing();
  // Chow, peng and gang offers on another seat's discard.
  void offerClaims(const CardDataPtr& card, int discarderUid);
  // A kong the hand holds, offered on the seat's own turn.
  void offerOwnGang(const CardDataPtr& card);

  SeatPlayerCardsData& seat_;
  SeatHand& hand_;
  bool enableDiscard_ = false;
  bool enableDraw_ = false;
  bool enableGangDraw_ = false;
  bool enableChow_ = false;
  bool enablePeng_ = false;
  bool enableGang_ = false;
  bool enableTing_ = false;
  bool enableDouble_ = false;
  bool enableWin_ = false;
};

}  // namespace mj
