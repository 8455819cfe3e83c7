#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "rules/mahjongLogic/PointDataBase.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatVariant.h"
#include "table/ai/DealCardManager.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"
#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

namespace mj {

// The round of the Sichuan tables: 108 suit tiles, a void-suit phase before play, several winners
// (and, but in blood battle, several wins per seat), every kong and win paid at once, a seat out of
// gold held until it tops up or gives up, and the flower-pig, no-ready-hand and tax-refund checks
// at an exhausted wall. Rounds settled on the client build their running settlement here; the
// others apply the records the server pushes.
class SiChuanSeatData : public SeatData {
 public:
  static std::vector<int> getClassCardIds();
  // The Sichuan pattern of an id, none for an id without a row: the maker win records read with.
  static std::shared_ptr<PointDataBase> createPointData(int id);
  // A new single-play game of the variant: the shared one, opening in the void-suit phase.
  static pf::Table createSingleGame(int gameType, int uid, const pf::Table& gameRoom);

  void initData() override;
  void initLastActionData() override;
  bool getIsSiChuanGame() const override { return true; }
  bool getEnableWinMore() const override { return true; }
  pf::Table toTable() const override;
  std::shared_ptr<MjStepTask> coroutineAction(const SeatActionDataPtr& action) override;
  void didFlow() override;
  bool checkRealTimeSettle(const pf::Table& settle) override;
  void addRealTimeSettle(const pf::Table& settle) override;
  void lack(int uid, int suitType) override;
  void confirmLose(int uid, bool lose, std::optional<long long> gold) override;
  bool getIsAllLack() const override;
  bool getIsAllConfirmLose() const override;
  std::vector<int> getAllCardId() const override { return getClassCardIds(); }
  std::shared_ptr<MjData> newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                    int winAction) const override;
  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<SeatLocalSettleData> newSeatLocalSettleData() const override;
  std::vector<int> getWinNextUids(const SeatActionDataPtr& action) const override;
  // A new deal manager of the variant, the argument passed on.
  virtual std::shared_ptr<DealCardManager> getDealCardManager(const std::string& configFilePath) const;
  std::shared_ptr<DealCardManager> getDealCardManager() const override { return getDealCardManager(""); }

  // Running settlement.
  const std::vector<SiChuanRealTimeSettleDataPtr>& getRealTimeSettleDataArr() const { return realTimeSettleDataArr_; }
  // Applies a record built on the client: every player's gold moves by its row.
  void addWeakGameRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record);
  // Applies a record the server pushed: the server's gold pushes move the gold.
  void addRealTimeSettleRecord(const SiChuanRealTimeSettleDataPtr& record);
  // Clamps gold at 0 and holds the seats left without gold (outside private rooms).
  void didAddRealTimeSettle();
  long long getRealTimeSettleTotalWithUid(int uid) const;
  std::vector<SiChuanRealTimeSettlePlayerDataPtr> getRealTimeSettleListWithUid(int uid) const;
  // The own seat's winning tile ids the robots hold back; none where a seat wins once.
  std::vector<int> ai_beChowWinCardIdList(SeatPlayerCardsData& hand) const override;

  std::shared_ptr<SiChuanSeatPlayerCardsData> getSiChuanCardsWithUid(int uid) const;

 protected:
  explicit SiChuanSeatData(const pf::Table& seatTable);
  friend class SeatData;

  // The hand state of the variant for one seat table.
  template <class Cards>
  std::shared_ptr<SeatPlayerCardsData> makeCards(const pf::Table& table) const;

  static void printRefusedHand(const std::string& error);

  void initRealTimeSettle();
  void realTimeSettle();
  void chaHuaZhu();
  void chaDaJiao();
  void tuiShui();

 private:
  // What the commit step decided: whether the action ends with it, and whether the seats are
  // only cleared (some seat must decide about topping up).
  bool commitSiChuanAction(const SeatActionDataPtr& action, bool& clearOnly);
  int getPlayingCount() const;
  void applyLocal(const SiChuanRealTimeSettleDataPtr& record);
  void reportRecord(const SiChuanRealTimeSettleData& record) const;
  bool isRestoring() const;
  std::vector<std::shared_ptr<SiChuanSeatPlayerCardsData>> getSiChuanCardsArr() const;

  pf::Table realTimeSettles_;
  std::vector<SiChuanRealTimeSettleDataPtr> realTimeSettleDataArr_;
};

template <class Cards>
std::shared_ptr<SeatPlayerCardsData> SiChuanSeatData::makeCards(const pf::Table& table) const {
  const auto checked = Cards::read(table);
  std::shared_ptr<SeatPlayerCardsData> cards = checked.valueOr(nullptr);
  if (!cards) printRefusedHand(checked.error());
  return cards;
}

}  // namespace mj
