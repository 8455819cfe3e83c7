#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ActionTimeline.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

class ShouQiHongBaoAnimAlertLayer;
using ShouQiHongBaoAnimAlertLayerPtr = std::shared_ptr<ShouQiHongBaoAnimAlertLayer>;

// The full-screen opening of a lucky envelope. Given the amount it opens at once and shows it;
// without one the closed envelope waits for a touch that claims it. After the opening it closes,
// or flies into the lobby's red-envelope button and then runs the close callback.
class ShouQiHongBaoAnimAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kLayout = "res/ccs/app/anims/node_package_qhb.csb";
  static constexpr const char* kDoubleLayout = "res/ccs/app/anims/node_package_qhb2.csb";
  static constexpr const char* kVortexLayout = "res/ccs/app/anims/node_package_qhb_xuanwo.csb";
  static constexpr const char* kRefuseLoginEvent = "guestLingQuHongBaoRefuseLogin";

  // {money (fen), flyPos {x, y} in world space, isDouble}, each optional.
  static ShouQiHongBaoAnimAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit ShouQiHongBaoAnimAlertLayer(const pf::Table& params);

  void setCloseCallBack(std::function<void()> callback) { closeCallBack_ = std::move(callback); }
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void blockLayerDidClicked(BlockLayer& layer) override;
  // A touch that begins on the closed envelope.
  void envelopeTouched();

  const std::optional<long long>& getMoney() const { return money_; }
  bool isEnvelopeTouchable() const { return touchable_; }
  bool isOutsideAllowed() const { return outsideAllowed_; }
  const std::string& getPlaying() const { return playing_; }
  const pf::NodePtr& getAnimNode() const { return animNode_; }
  const pf::NodePtr& getEnvelope() const { return envelope_; }
  const pf::NodePtr& getSweepLight() const { return sweepLight_; }
  std::string getResultText() const;

 private:
  void initLayout();
  void findParts();
  void addSweepLight();
  void play(const std::string& animation, bool loop);
  void onFrameEvent(const std::string& event);
  void showAmount(long long fen);
  void sweep();
  void fly();
  void onAward(const BusPayload& msg);
  void listenTouches();

  std::optional<long long> money_;
  std::optional<pf::Vec2> flyPos_;
  bool isDouble_ = false;
  std::function<void()> closeCallBack_;
  std::string layout_;
  std::string playing_;
  bool touchable_ = false;
  bool outsideAllowed_ = false;
  pf::NodePtr animNode_;
  pf::NodePtr halo_;
  pf::NodePtr envelope_;
  pf::NodePtr result_;
  pf::NodePtr sweepLight_;
  pf::NodePtr light_;
  pf::ActionTimelinePtr timeline_;
};

}  // namespace mj
