#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/ArenaHomeRoomListView.h"

namespace mj {

// The arena home's right column: a dark translucent panel, the title image near its top and the
// room list in its middle. Its target (the controller) is the list's target too.
class ArenaHomeRoomNode : public NodeBase {
 public:
  static constexpr float kWidth = 466;
  static constexpr float kHeight = 540;
  static constexpr float kTitleFromTop = 50;

  ArenaHomeRoomNode();

  void reloadView(const pf::Table& info);
  void setRoomTarget(const ViewTargetPtr& target);
  const ArenaHomeRoomListViewPtr& getRoomListView() const { return listView_; }

 private:
  ArenaHomeRoomListViewPtr listView_;
};

using ArenaHomeRoomNodePtr = std::shared_ptr<ArenaHomeRoomNode>;

}  // namespace mj
