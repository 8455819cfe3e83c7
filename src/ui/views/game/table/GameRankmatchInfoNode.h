#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class RichLabel;

// The rank-match panel in the online table's top-left corner. It invites a player who has not signed
// up for the table's hall (breathing, and turning over every 30 s to today's prize pool), counts down
// to the start of the signed-up round, then shows the player's rank and score with the entry ahead
// (or the champion's crown). A hint bubble under it can say that a higher-stake room earns more.
class GameRankmatchInfoNode : public VKButton {
 public:
  enum class State { kNone, kInvitation, kWaiting, kRanking };

  // The name the developer tools build the panel by.
  static constexpr const char* kViewName = "game.online.GameRankmatchInfoNode";

  static constexpr float kWidth = 190;
  static constexpr float kHeight = 78;
  static constexpr float kFrameWidth = 184;
  static constexpr float kFrameHeight = 72;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kFontSize = 19;
  static constexpr float kLineWidth = 158;
  static constexpr const char* kHighlight = "#fffc00";
  static constexpr const char* kTipText = "听说去高倍场赢一局可获得更多奖杯哦～";
  static constexpr const char* kNobody = "无人上榜";
  static constexpr const char* kWaitingText = "等待开始";
  static constexpr const char* kCrownLine =
      "<img src='#public_phb_01.png' scale=0.45 /><div fontcolor=#fffc00 fontsize=24> 冠军</div>";

  GameRankmatchInfoNode();
  static void registerView();

  void setHallId(int hallId) { hallId_ = hallId; }
  int getHallId() const { return hallId_; }
  // Lays out the invitation, the countdown or the ranking from the seat data.
  void resetData(const pf::Table& data);
  // The hit animation, then the callback.
  void playAnim(std::function<void()> done);
  // The hint bubble; both do nothing unless the player is signed up here.
  void showTip();
  void hideTip();

  // "剩余" and the remaining time, in the largest two units that read naturally.
  static std::string remainTimeText(std::int64_t remain);
  // `format`'s first "%s" replaced by the score in highlight markup; the rest of it stays as text.
  static std::string formatValue(const std::string& format, std::int64_t value);

  State getState() const { return state_; }
  bool getIsSignUp() const { return isSignUp_; }
  bool getIsBreathing() const { return startBreathAnimation_; }
  bool getIsFlipping() const { return startShowToayAwardTick_; }
  bool getIsCounting() const { return counting_; }
  const std::shared_ptr<RichLabel>& getTopLabel() const { return topLabel_; }
  const std::shared_ptr<RichLabel>& getBottomLabel() const { return bottomLabel_; }
  const pf::LabelPtr& getCountdownLabel() const { return countdownLabel_; }
  const pf::LabelPtr& getBackTopLabel() const { return backTopLabel_; }
  const pf::LabelPtr& getBackBottomLabel() const { return backBottomLabel_; }
  const pf::NodePtr& getTipBubble() const { return tipBubble_; }
  const pf::NodePtr& getFrontFace() const { return frontFace_; }
  const pf::NodePtr& getBackFace() const { return backFace_; }

 private:
  void showInvitation();
  void showStartRemainTime(std::int64_t startTime);
  void stopShowRemainTime();
  void tickRemainTime();
  void showRank(std::int64_t rank, std::int64_t value, std::int64_t previousRank, std::int64_t previousValue,
                const std::string& valueFormat);
  void setLines(const std::string& top, const std::string& bottom);
  void startBreath();
  void stopBreath();
  void startFlip();
  void stopFlip();

  int hallId_ = 0;
  pf::Table data_;
  State state_ = State::kNone;
  bool isSignUp_ = false;
  std::int64_t startShowTimestamp_ = 0;
  std::int64_t endShowTimestamp_ = 0;
  std::int64_t endTimestamp_ = 0;
  bool startBreathAnimation_ = false;
  bool startShowToayAwardTick_ = false;
  bool counting_ = false;
  pf::NodePtr frontFace_;
  pf::NodePtr lineGroup_;
  pf::NodePtr backFace_;
  std::shared_ptr<RichLabel> topLabel_;
  std::shared_ptr<RichLabel> bottomLabel_;
  pf::LabelPtr countdownLabel_;
  pf::LabelPtr backTopLabel_;
  pf::LabelPtr backBottomLabel_;
  pf::SpritePtr effect_;
  pf::NodePtr tipBubble_;
};
using GameRankmatchInfoNodePtr = std::shared_ptr<GameRankmatchInfoNode>;

}  // namespace mj
