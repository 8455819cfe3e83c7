#pragma once
#include <memory>

#include "ui/views/game/settle/SettleLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Plays the table's three end banners (cleared, drawn game, game over) over the player's table
// cloth, and opens settlement screens from six fixed sample lines: three national-standard ones on
// the four-player screen and three Sichuan ones on the blood-flowing screen. Those screens are
// children of the window, shown 0.5 s after the tap; continue and back hide them.
class TestSettleLayer : public TestLayerBase, public SettleLayerCallback {
 public:
  static constexpr float kShowDelay = 0.5f;
  static constexpr int kPreviewZ = 10;
  enum class Result { Win, Lose, Tie };

  static std::shared_ptr<TestSettleLayer> create();

  // The fixed sample records of the six buttons.
  static SeatLocalSettleDataPtr newGuoBiaoSample(Result result);
  static SeatLocalSettleDataPtr newSiChuanSample(Result result);

  void settleLayerDidClickedContinue(SettleLayer& screen) override { screen.hide(true); }
  void settleLayerDidClickedBack(SettleLayer& screen) override { screen.hide(true); }

 protected:
  void buildContent() override;

 private:
  void playBanner(const char* image, const char* finishLine);
  template <class Screen>
  void openPreview(const SeatLocalSettleDataPtr& record);
};

}  // namespace mj
