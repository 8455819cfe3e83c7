#pragma once
#include <array>
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/team/ArenaTeamMemberNode.h"

namespace mj {

// The team's three places side by side on the members picture, filled in list order. The lobby
// shows the panel at four fifths of its art; the places' names and cities keep their own size.
class ArenaTeamMembersPanel : public NodeBase {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr float kShownScale = 0.8f;
  static constexpr float kWidth = 660;
  static constexpr float kHeight = 290;
  static constexpr const char* kBackgroundImage = "image/scene_bg/arena_bg_01.jpg";

  explicit ArenaTeamMembersPanel(const pf::Table& params = pf::Table::object());

  // Place n shows the n-th member; places past the list's end, or all without a list, are empty.
  void reloadView(const ArenaMemberDataArr* members);
  const std::array<ArenaTeamMemberNodePtr, kSlotCount>& getMemberNodes() const { return slots_; }

 private:
  std::array<ArenaTeamMemberNodePtr, kSlotCount> slots_;
};

using ArenaTeamMembersPanelPtr = std::shared_ptr<ArenaTeamMembersPanel>;

}  // namespace mj
