#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/SeatData.h"
#include "table/seat/SeatVariant.h"
#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

class DealCardManager;
class GuiYangZhuoJiSeatPlayerCardsData;

// The round of the Guiyang catch-the-chicken game (game type 5): 108 suit tiles, no chows, the
// first win ends the round. After a win one unseen tile is turned up and the next tile of its
// suit becomes the turned-up chicken; a drawn-out round is settled like a win, each ready seat
// collecting its best win from the seats that are not ready.
class GuiYangZhuoJiSeatData : public SeatData {
 public:
  static SeatVariant getVariant();
  static std::vector<int> getClassCardIds();
  static std::shared_ptr<PointDataBase> createPointData(int id);
  // The chicken of a turned-up tile: the next tile of its suit, a nine giving that suit's one.
  static int getZhuoJiCardIdOf(int turnedUp);
  // Upkeep of the limited-time tip before every local deal (persisted values, days in UTC).
  static void updateLimitTimeTip();
  // The deal manager of the variant's local deals.
  static std::shared_ptr<DealCardManager> getClassDealCardManager();
  std::shared_ptr<DealCardManager> getDealCardManager() const override { return getClassDealCardManager(); }

  void initData() override;
  bool getIsGuiYangZhuoJiGame() const override { return true; }
  pf::Table toTable() const override;
  std::shared_ptr<MjStepTask> coroutineAction(const SeatActionDataPtr& action) override;
  void didFlow() override;
  void guoBiaoSettle(const SeatActionDataPtr& winAction) override;
  std::vector<int> getAllCardId() const override { return getClassCardIds(); }
  std::shared_ptr<MjData> newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                    int winAction) const override;
  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<SeatLocalSettleData> newSeatLocalSettleData() const override;
  void stopCalculateJi(int uid) override;

  // Turns up the chicken after a win and announces it with the seats' chicken counts.
  void zhuoJi();
  // Every seat's ready check; withBest also notes the ready seats' best wins.
  void chaJiaoZui(bool withBest);
  // Tiles the drawer must not be given, for the controlled draw: the reserved tiles of the seat
  // with a pre-arranged robot deal (none when that is the own seat or the drawer), and every tile
  // the drawer waits on.
  std::map<int, int> ai_disabelDrawCardCountMap(const std::shared_ptr<SeatPlayerCardsData>& drawer) const override;

  bool getIsDiscardCFJ() const { return isDiscardCFJ_; }
  void setIsDiscardCFJ(bool fixed) { isDiscardCFJ_ = fixed; }
  int getZhuoJiCardId() const { return zhuoJiCardId_; }
  void setZhuoJiCardId(int id) { zhuoJiCardId_ = id; }
  int getShowLimitTipTimes() const { return showLimitTipTimes_; }
  void setShowLimitTipTimes(int times) { showLimitTipTimes_ = times; }

  std::vector<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>> getGuiYangPlayerCardsDataArr() const;

 protected:
  explicit GuiYangZhuoJiSeatData(const pf::Table& seatTable);
  friend class SeatData;

 private:
  // A discard made right after a kong draw is offered to the others as a discard after a kong.
  void markDiscardAfterGang(const SeatActionDataPtr& action);
  // The chicken count of one seat for the turned-up chicken, for the animation.
  int countZhuoJi(GuiYangZhuoJiSeatPlayerCardsData& cards, int chicken, int winCardId, bool robbed) const;

  bool isDiscardCFJ_ = false;
  int zhuoJiCardId_ = 0;
  int showLimitTipTimes_ = 0;
};

}  // namespace mj
