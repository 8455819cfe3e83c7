#pragma once
#include <cstdint>
#include <memory>

#include "services/models/arena/ArenaTeamData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/arena/team/ArenaTeamMembersPanel.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// The team panel of the lobby: the room's title, the members, the match and cancel buttons, the
// matching counter with its slow tip, the idle tip and the two rule lines. The counter counts from
// the team's match start, so a repeated matching status or a stay in the background never moves it.
class ArenaTeamNode : public NodeBase {
 public:
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 580;
  static constexpr int kSlowMatchSeconds = 30;
  static constexpr float kCounterFontSize = 25;
  static constexpr float kTipFontSize = 18;
  static constexpr float kIdleTipFontSize = 20;
  static constexpr float kInstructionFontSize = 18;
  static constexpr float kGlowFrameTime = 0.08f;
  static constexpr int kGlowFrames = 9;
  static constexpr const char* kMatchTitle = "匹   配";
  static constexpr const char* kCancelTitle = "取消匹配";
  static constexpr const char* kCounterFormat = "匹配中... %dS";
  static constexpr const char* kSlowTip = "当前匹配队伍较少，请您耐心等待或前往多人对战游戏";
  static constexpr const char* kIdleTip =
      "您可以通过<div fontcolor=#ff0000>邀请好友</div>或者<div fontcolor=#ff0000>点击下方“匹配”按钮</div>由系统为您匹配队友";
  static constexpr const char* kRuleLine1 = "1.获胜队伍瓜分所有参赛金";
  static constexpr const char* kRuleLine2 = "2.参与竞技模式游戏可获得竞技积分。";
  static constexpr const char* kGlowPlist = "anims/anims_btn_grow.plist";
  static constexpr const char* kUnderGlowImage = "image/arena/arena_bg_03.png";

  explicit ArenaTeamNode(const pf::Table& params = pf::Table::object());

  // {selectedRoomConfig (a row of the arena room list), arenaTeamData (an ArenaTeamDataPtr)}.
  void reloadView(const pf::Table& selectedRoomConfig, const ArenaTeamDataPtr& team);
  // Nothing without a team; else start time, status and members, in that order.
  void updateTeamStatusInfo(const ArenaTeamDataPtr& team);
  void switchMatchStatus(int status);
  void updateTeamMember(const ArenaMemberDataArr* members);
  void showInstructions();
  void hideInstructions();
  void showMatchInfo();
  void hideMatchInfo();
  void startMatchTick();
  void stopMatchTick();

  // Whole seconds of server time; 0 counts from the moment the counter shows.
  std::int64_t getStartMacthTime() const { return startMatchTime_; }
  void setStartMacthTime(std::int64_t time) { startMatchTime_ = time; }

  const pf::SpritePtr& getTitleImage() const { return titleImage_; }
  const ArenaTeamMembersPanelPtr& getMembersPanel() const { return membersPanel_; }
  const VKButtonPtr& getMatchButton() const { return matchButton_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }
  const pf::LabelPtr& getCounterLabel() const { return counterLabel_; }
  const pf::LabelPtr& getSlowTipLabel() const { return slowTipLabel_; }
  const RichLabelPtr& getIdleTipLabel() const { return idleTipLabel_; }
  const pf::NodePtr& getInstructions() const { return instructions_; }
  // None without the glow animation file.
  const pf::SpritePtr& getMatchGlow() const { return matchGlow_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void addButtons();
  void addMatchGlow();
  void addMatchInfo();
  void addInstructions();
  void runCountFrom(std::int64_t start);
  void showCount();
  void pauseTick();
  void resumeTick();

  std::int64_t startMatchTime_ = 0;
  // The start the running count is measured from: the team's, or the moment the counter showed.
  std::int64_t counterStart_ = 0;
  int count_ = 0;
  pf::SpritePtr titleImage_;
  ArenaTeamMembersPanelPtr membersPanel_;
  VKButtonPtr matchButton_;
  VKButtonPtr cancelButton_;
  pf::SpritePtr matchGlow_;
  pf::LabelPtr counterLabel_;
  pf::LabelPtr slowTipLabel_;
  RichLabelPtr idleTipLabel_;
  pf::NodePtr instructions_;
};

using ArenaTeamNodePtr = std::shared_ptr<ArenaTeamNode>;

}  // namespace mj
