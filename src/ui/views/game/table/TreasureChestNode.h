#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/models/item/AwardData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class TreasureChestNode;
class TreasureManager;

struct TreasureChestNodeTarget : public virtual ViewTarget {
  // The open chest was tapped while connected; the target sends the claim.
  virtual void treasureChestNodeDidClicked(VKButton& button) = 0;
};

// The table's treasure chest: closed (a tap shows how many games are left), open once enough games
// are played (glowing and shaking; a tap claims the award), claiming (disabled, light on) and closed
// again when the award has landed or the claim failed.
class TreasureChestNode : public NodeBase {
 public:
  static constexpr const char* kClosedImage = "#box_normal.png";
  static constexpr const char* kOpenImage = "#box_open.png";
  static constexpr const char* kPressedImage = "#box_open_1.png";
  static constexpr const char* kFrontGlowImage = "#box_grow_01.png";
  static constexpr const char* kBackGlowImage = "#box_grow_02.png";
  static constexpr const char* kLightImage = "#box_grow.png";
  static constexpr const char* kTipImage = "#table_baoxiang_frame.png";
  static constexpr const char* kTipFormat = "再打%d局就可以开宝箱了";
  static constexpr float kPressScale = 1.06f;
  static constexpr float kTipFontSize = 20;
  static constexpr float kTipPadding = 30;
  static constexpr float kTipHeight = 54;
  static constexpr float kTipTime = 1;
  static constexpr float kGlowFadeTime = 0.1f;
  static constexpr float kFrontGlowTurn = 50;  // degrees a second
  static constexpr float kBackGlowTurn = 20;
  static constexpr float kItemInterval = 1.5f;
  static constexpr float kItemIconSize = 30;

  // The connection check run before a claim; none lets every claim through.
  using NetworkCheck = std::function<bool()>;

  TreasureChestNode();

  void setNetworkCheck(NetworkCheck check) { networkCheck_ = std::move(check); }

  // Opens the chest once the progress reaches the maximum, else keeps the hint of the games left.
  void reloadProgress(const TreasureManager& treasure);
  // Opens the chest (open look, glows, shaking); ignored while it is open.
  void setTaskDone();
  // The hint for `maximum` − `progress` games left.
  void setTipsInfo(int progress, int maximum);
  // Back to the closed, enabled look; the hint waits for the next progress answer.
  void enabledBox();
  // Back to the open, enabled and shaking look after a claim that failed, so it can be claimed again.
  void rearmOpen();
  // The bubble with the text, sized to it, for one second.
  void showTip(const std::string& text);
  void shaking();
  // Flies the award's items from `from` to 10 points left of `headCenter` (both in `layer`'s space),
  // one every 1.5 s, each followed by its count rising over the head. The chest re-arms when the last
  // has landed, at once for an award without items; `landed` runs just before the last count goes.
  void flyAward(const AwardData& award, pf::Node& layer, const pf::Vec2& from, const pf::Vec2& headCenter,
                std::function<void()> landed);
  // The tap: the click sound, then a claim of the open chest or the hint of the closed one.
  void onOpenBoxClicked();

  bool getIsDone() const { return done_; }
  const std::optional<std::string>& getMsg() const { return msg_; }
  int getRemainProgress() const { return remainProgress_; }
  const VKButtonPtr& getButton() const { return button_; }
  const pf::SpritePtr& getFrontGlow() const { return frontGlow_; }
  const pf::SpritePtr& getBackGlow() const { return backGlow_; }
  const pf::SpritePtr& getLight() const { return light_; }
  const pf::Scale9SpritePtr& getTipBubble() const { return tipBubble_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  bool getIsShaking() const;

 private:
  void setButtonLook(const std::string& normalImage);
  void startGlows();
  void fadeGlowsOut();

  VKButtonPtr button_;
  pf::SpritePtr frontGlow_;
  pf::SpritePtr backGlow_;
  pf::SpritePtr light_;
  pf::Scale9SpritePtr tipBubble_;
  pf::LabelPtr tipLabel_;
  NetworkCheck networkCheck_;
  bool done_ = false;
  std::optional<std::string> msg_;
  int remainProgress_ = 0;
};
using TreasureChestNodePtr = std::shared_ptr<TreasureChestNode>;

}  // namespace mj
