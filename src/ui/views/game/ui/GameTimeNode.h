#pragma once
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// The badge in the table's top right corner: the device's clock (hours and minutes, local time)
// and the kind of network in use, its icon green while the game server's heartbeat arrives and red
// when it does not. It refreshes once a second from the scene's entry until the scene leaves.
class GameTimeNode : public NodeBase {
 public:
  static constexpr float kWidth = 108;
  static constexpr float kHeight = 34;
  static constexpr float kTickInterval = 1;
  static constexpr const char* kAtlas = "res/texture/table_wifi.plist";

  GameTimeNode();
  static std::shared_ptr<GameTimeNode> create();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void tick();
  void setTime(const std::string& text);
  void setNetStatus(int kind);
  void setIsGoodNet(std::optional<bool> good);
  void startTick();
  void stopTick();

  const pf::SpritePtr& getNetworkIcon() const { return networkIcon_; }
  const pf::SpritePtr& getNoNetworkMark() const { return noNetworkMark_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }

 private:
  void initLayout();

  pf::SpritePtr networkIcon_, noNetworkMark_;
  pf::LabelPtr timeLabel_;
  std::optional<int> netStatus_;
  std::optional<bool> isGoodNet_;  // none until the first heartbeat check
};

}  // namespace mj
