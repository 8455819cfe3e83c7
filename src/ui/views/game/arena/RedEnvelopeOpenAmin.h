#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ActionTimeline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// The opening of the player's own red envelope after a team victory, over a dimming layer that
// keeps every touch from the table. The envelope pops up (frames 0-21), then waits for a touch
// with a ten-second count-down that opens it by itself; opened (frames 22-60) it shows the
// player's reward and his team's envelopes under a rain of coins, and when the coins have fallen
// it closes (frames 60-120). "event_timeline_end" calls the end callback; the owner removes the
// node. A layout without its parts or its timeline ends at once (logged), so the dimming layer
// never stays over the table.
class RedEnvelopeOpenAmin : public NodeBase, public BlockLayerClickTarget {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/layer_arena_hongbao.csb";
  static constexpr const char* kAtlas = "res/texture/hongbao.plist";
  static constexpr const char* kShowSound = "sound/show_redenvelope.";
  static constexpr const char* kOpenSound = "sound/use_case.";
  static constexpr const char* kTouchOpenEvent = "event_touch_open";
  static constexpr const char* kFlyGoldEvent = "event_start_fly_gold";
  static constexpr const char* kEndEvent = "event_timeline_end";
  static constexpr int kCountDown = 10;
  static constexpr float kGlowStep = 15.5f;
  static constexpr float kGlowInterval = 0.1f;
  static constexpr int kCoins = 50;
  static constexpr float kCoinMinTime = 1.5f;
  static constexpr float kCoinMaxTime = 2.5f;
  static constexpr float kCoinRebound = 0.2f;
  static constexpr int kNicknameWidth = 90;
  static constexpr int kGoldFontSize = 40;

  enum class State { Shown, Touchable, Opened, Closing, Ended };

  static std::shared_ptr<RedEnvelopeOpenAmin> create(long long rewardGold, const ArenaMemberDataArr& playerDataArr,
                                                     const std::string& layoutFile = kLayoutFile);
  RedEnvelopeOpenAmin(long long rewardGold, ArenaMemberDataArr playerDataArr);

  // Set after creation; a broken opening calls it on its first frame on the screen.
  void setAnimEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
  // Opens the envelope on the start of a touch; other phases, and any touch once it opened, do nothing.
  void touchOpen(pf::TouchEventType type = pf::TouchEventType::Began);
  // Stops what the layout runs, loads its timeline afresh and plays the frames once.
  void playTimelineOfFrame(int first, int last);

  void addBlockLayer();
  const BlockLayerPtr& getBlockLayer() const { return blockLayer_; }
  void setBlockLayer(const BlockLayerPtr& layer) { blockLayer_ = layer; }
  void blockLayerDidClicked(BlockLayer& layer) override { (void)layer; }

  void onEnter() override;

  State getState() const { return state_; }
  bool getIsBroken() const { return broken_; }
  int getCountDown() const { return countDown_; }
  const pf::NodePtr& getResourceNode() const { return resourceNode_; }
  const pf::ActionTimelinePtr& getTimeline() const { return timeline_; }
  // A part of the layout by name or path under "amins_node"; nullptr when none.
  pf::NodePtr findPart(const std::string& name) const;

 private:
  void initLayout(const std::string& layoutFile);
  void fail(const std::string& why);
  void reloadGold();
  void reloadRecord();
  void onFrameEvent(const std::string& event);
  void becomeTouchable();
  void tick();
  void dropCoins();
  void finish();

  long long rewardGold_ = 0;
  ArenaMemberDataArr playerDataArr_;
  std::string layoutFile_;
  BlockLayerPtr blockLayer_;
  pf::NodePtr resourceNode_;
  pf::NodePtr aminsNode_;
  pf::ActionTimelinePtr timeline_;
  std::shared_ptr<pf::Widget> touchImage_;
  std::shared_ptr<pf::Text> timeText_;
  pf::ActionPtr countDownAction_;
  int countDown_ = kCountDown;
  State state_ = State::Shown;
  bool broken_ = false;
  std::function<void()> endCallback_;
};

using RedEnvelopeOpenAminPtr = std::shared_ptr<RedEnvelopeOpenAmin>;

}  // namespace mj
