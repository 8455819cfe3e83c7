#pragma once
#include <array>
#include <memory>

#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/MatchGroupMemberNode.h"

namespace mj {

// One table of the match on the team-formed screen: the player's team-mate on a panel of his own,
// the versus mark, then the three opponents. Centred on its origin.
class MatchGroupNode : public NodeBase {
 public:
  static constexpr int kSlots = 4;
  static constexpr float kWidth = 540;
  static constexpr float kHeight = 132;
  static constexpr const char* kRowImage = "res/image/alert/alert_public_a_02.png";
  static constexpr const char* kPanelImage = "res/image/alert/alert_public_a_01.png";
  static constexpr const char* kVersusFrame = "#arena_fonts_pk.png";

  static std::shared_ptr<MatchGroupNode> create();

  // Slot i shows the row's i-th member; a slot without one keeps what it showed.
  void reloadView(const GameArenaManager::Row& row);

  const MatchGroupMemberNodePtr& getMemberNode(int index) const { return members_.at(static_cast<std::size_t>(index)); }
  const pf::NodePtr& getVersusMark() const { return versus_; }

 private:
  void initLayout();

  std::array<MatchGroupMemberNodePtr, kSlots> members_;
  pf::NodePtr versus_;
};

using MatchGroupNodePtr = std::shared_ptr<MatchGroupNode>;

}  // namespace mj
