#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/ZhanbaoHeadNode.h"

namespace mj {

// The battlefield banner: news from another table of the match, where one player took gold from
// another. The winner's head stands on the left edge, the loser's on the right, the headline and the
// gold won between them. Its owner places it by its top centre (anchor (0.5, 1)).
//
// Timing of playAnim, from the call: the sound, a slide down into place over 0.25 s while the parts
// fade in over 0.3 s; the glow at 0.3 s, fading out from 0.45 s over 0.1 s; the red stamp over the
// loser at 0.6 s; the parts fade out from 1.6 s over 0.15 s; at 1.8 s the banner removes itself and
// then calls back.
class BattlefieldReportNode : public NodeBase {
 public:
  static constexpr float kSlideTime = 0.25f;
  static constexpr float kFadeInTime = 0.3f;
  static constexpr float kGlowAt = 0.3f;
  static constexpr float kGlowHold = 0.15f;
  static constexpr float kGlowFade = 0.1f;
  static constexpr float kStampAt = 0.6f;
  static constexpr float kFadeOutAt = 1.6f;
  static constexpr float kFadeOutTime = 0.15f;
  static constexpr float kEndAt = 1.8f;
  static constexpr const char* kAtlas = "texture/table_arena.plist";
  static constexpr const char* kGoldFormat = "赢得金币%d";

  // The report's fields: winerSex, winerIcon, winerText, loserSex, loserIcon, loserText, isClear,
  // isGroupPlayerWin, winGold; missing ones take the banner's defaults.
  static std::shared_ptr<BattlefieldReportNode> create(const pf::Table& report);
  explicit BattlefieldReportNode(const pf::Table& report = pf::Table::object());

  void playAnim(std::function<void()> callback);

  // The headline's frame for the report ("zhanbao_font_....png").
  static std::string headlineFrame(const pf::Table& report);
  static std::string goldText(long long gold);

  const ZhanbaoHeadNodePtr& getWinnerHead() const { return winnerHead_; }
  const ZhanbaoHeadNodePtr& getLoserHead() const { return loserHead_; }
  const pf::NodePtr& getHeadline() const { return headline_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::NodePtr& getStamp() const { return stamp_; }
  const pf::NodePtr& getGlow() const { return glow_; }
  const pf::NodePtr& getParts() const { return parts_; }

 private:
  void initLayout();
  ZhanbaoHeadNodePtr newHead(const std::string& frame, const char* prefix, int defaultSex, const char* defaultText,
                             const pf::Color3B& colour);

  pf::Table report_;
  pf::NodePtr parts_;
  pf::NodePtr background_;
  pf::NodePtr headline_;
  pf::LabelPtr goldLabel_;
  ZhanbaoHeadNodePtr winnerHead_;
  ZhanbaoHeadNodePtr loserHead_;
  pf::NodePtr stamp_;
  pf::NodePtr glow_;
};

using BattlefieldReportNodePtr = std::shared_ptr<BattlefieldReportNode>;

}  // namespace mj
