#pragma once
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"

namespace mj {

class GuiYangZhuoJiSeatData;
class GuiYangZhuoJiSeatPlayerCardsData;

// The seat layer of the Guiyang catch-the-chicken table: the four sides drawn with the Guiyang
// tile views, the chicken catch between the winning action and the end screens, and the chicken
// marks on every seat's hand, melds and discards once the hand is over.
//
// While the chicken dialog is open (`isShowZhuoJi_`) the end event opens nothing; the dialog's
// finish does. Should another flow close the dialog early, the end screens still follow: at once
// when the end event has already come, otherwise from that event.
class GuiYangZhuoJiSeatLayer : public GameSeatLayerBase, public ZhuoJiAlertLayerTarget {
 public:
  static constexpr float kGuiYangSettleShowDelay = 0.8f;

  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override { return kGuiYangZhuoJiGame; }

  void handleZhuoJi(const pf::Table& payload) override;
  void ZhuoJiAnimateDidFinished(ZhuoJiAlertLayer& dialog) override;
  void zhuoJiAlertLayerDidCloseEarly(ZhuoJiAlertLayer& dialog) override;
  // The end event; deferred while the chicken dialog is open, and it closes no dialog itself.
  void handleSeatEnd() override;
  // Clears the dialogs, lays every hand down and starts the end animation.
  void showSeatEnd();
  void showSeatEndAnimate() override;
  // Marks the caught chicken and the ones of bamboos on every side made so far.
  void setEndCardStatus(const GuiYangZhuoJiSeatData& seatData);

  // The base's steps, and the tip that a plain hand cannot win on another seat's discard.
  void handleOnLastAction() override;
  // Tapping a one of bamboos tells what it costs to discard it without waiting.
  void handCardsNodeDidClickedCard(BottomHandCardsNode& row, const CardNodePtr& view) override;

  bool getIsShowZhuoJi() const { return isShowZhuoJi_; }

 protected:
  std::shared_ptr<PlayerCardsNodeBase> newPlayerCardsNode(int direction) override;
  float getSettleShowDelay() const override { return kGuiYangSettleShowDelay; }
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  // The Guiyang settlement screen, handed the round's chicken tile (`zhuoJiId`, 0 when none).
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;

 private:
  void popDialogsButLuckyPackage();
  // The own seat's cards while it plays for itself: seated, not on auto-play and not ting.
  std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData> ownPlayingCards() const;

  bool isShowZhuoJi_ = false;
  bool isSeatEndWaiting_ = false;  // the end event came while the dialog was open
};

}  // namespace mj
