#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/ui/ActionTimeline.h"

namespace mj {

// The full-screen level animations of the level-change dialog: a layout file played once from
// frame 0 to its end over a dimming layer that keeps every touch from what lies below. The
// layout's frame event "event_timeline_end" calls the end callback.
class ArenaLevelAnim : public NodeBase {
 public:
  static constexpr const char* kEndEvent = "event_timeline_end";

  void setAnimEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
  const pf::NodePtr& getResourceNode() const { return resourceNode_; }
  const pf::ActionTimelinePtr& getTimeline() const { return timeline_; }

 protected:
  explicit ArenaLevelAnim(const std::string& layoutFile);

 private:
  pf::NodePtr resourceNode_;
  pf::ActionTimelinePtr timeline_;
  std::function<void()> endCallback_;
};

// Frames 0 to 57.
class ArenaLevelUpAnim : public ArenaLevelAnim {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/arena_level_up.csb";
  ArenaLevelUpAnim() : ArenaLevelAnim(kLayoutFile) {}
};

// Frames 0 to 28.
class ArenaLevelDownAnim : public ArenaLevelAnim {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/arena_level_down.csb";
  ArenaLevelDownAnim() : ArenaLevelAnim(kLayoutFile) {}
};

}  // namespace mj
