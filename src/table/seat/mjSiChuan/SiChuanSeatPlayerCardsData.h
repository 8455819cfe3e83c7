#pragma once
#include <memory>
#include <optional>
#include <string>

#include "table/seat/SeatPlayerCardsData.h"

namespace mj {

// The hand state of a Sichuan seat: no option before the void suit is named, no pung or kong of
// the void suit, the void suit shown last, the tiles won on kept so that the seat may win again,
// the seat out of play once it gave up or won out, the suggested void suit and the seat's part of
// the flow checks at an exhausted wall.
class SiChuanSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  static std::shared_ptr<SiChuanSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SiChuanSeatPlayerCardsData>> read(const pf::Table& table);

  void initData() override;
  bool getIsPlaying() const override;
  // Whether the seat may win more than once.
  virtual bool getEnableWinMore() const { return true; }
  bool isNeedShowOutData(const SeatOutData& out) const override;
  CardDataArr getUIHandCardDataArr() const override;
  std::vector<int> getEnableActionArr() const override;
  std::optional<PairDataArr> getChowArr(const CardDataPtr& card) const override;
  PairDataPtr getPeng(const CardDataPtr& card) const override;
  PairDataPtr getChowGang(const CardDataPtr& card) const override;
  std::optional<PairDataArr> getAnGangArr() const override;
  bool win(const CardDataPtr& card, int action, const SeatActionData* previous) override;
  bool beWin(const CardDataPtr& card, const SeatActionData* previous) override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  bool getEnableRequestDouble() const override { return false; }
  bool getEnableRequestChow() const override { return false; }
  bool getEnableRequestTing() const override { return true; }
  std::optional<int> getBestLackCardType() const override;
  std::optional<CardDataArr> getLackCardData() const override;
  bool isNeedConfirmLose() const override;

  void addDidWinCardData(const CardDataPtr& card);

  // Flow checks, each setting its flag to the outcome.
  bool chaHuaZhu();
  bool chaDaJiao();
  std::optional<bool> getIsHuaZhu() const { return isHuaZhu_; }
  void setIsHuaZhu(bool pig) { isHuaZhu_ = pig; }
  std::optional<bool> getIsDaJiao() const { return isDaJiao_; }
  void setIsDaJiao(bool unready) { isDaJiao_ = unready; }

  // The robots' counts leave the void-suit tiles out.
  bool ai_isLack(const CardDataPtr& card) const override;

 private:
  bool isLackTile(const CardDataPtr& card) const;

  std::optional<bool> isHuaZhu_;
  std::optional<bool> isDaJiao_;
};

}  // namespace mj
