#pragma once
#include <memory>

#include "table/seat/SeatLocalSettleData.h"
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Opens the settlement screens of five rule variants with freshly drawn sample records, and the
// three result animations, over the player's table cloth. The window is the target of what it
// opens: continue and back hide a screen, a finished animation hides itself.
class TestNewSettleLayer : public TestLayerBase, public SettleLayerCallback, public SeatEndAlertLayerCallback {
 public:
  static std::shared_ptr<TestNewSettleLayer> create();

  // The sample records; each call draws its random fields anew (uid sign, win states, amounts).
  static SeatLocalSettleDataPtr newErRenSettleData();
  static SeatLocalSettleDataPtr newDaZhongSettleData();
  static SeatLocalSettleDataPtr newXueLiuChengHeSettleData();
  static SeatLocalSettleDataPtr newFengKuangXueZhanSettleData();
  static SeatLocalSettleDataPtr newGuiYangZhuoJiSettleData();

  void settleLayerDidClickedShare(SettleLayer& screen) override;
  void settleLayerDidClickedContinue(SettleLayer& screen) override;
  void settleLayerDidClickedBack(SettleLayer& screen) override;
  void settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) override;

 protected:
  void buildContent() override;

 private:
  template <class Screen>
  void openSettle(const SeatLocalSettleDataPtr& record);
  template <class Banner>
  void openBanner();
};

}  // namespace mj
