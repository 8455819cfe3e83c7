#pragma once
#include <functional>
#include <string>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The chest opening of "node_hfbx_open", hidden until `playOpenAnim`: "animation0" plays once from
// its start; its frame event "event_start_open" (the lid flies open) calls the start-open callback,
// and "event_open_finish" turns to the open chest's loop "animation1". Nothing plays when the file
// lacks the timeline.
class HongFuBaoXiangOpenAnim : public NodeBase {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/node_hfbx_open.csb";
  static constexpr const char* kOpenAnimation = "animation0";
  static constexpr const char* kOpenedAnimation = "animation1";
  static constexpr const char* kStartOpenEvent = "event_start_open";
  static constexpr const char* kOpenFinishEvent = "event_open_finish";

  HongFuBaoXiangOpenAnim();

  void playOpenAnim();
  void setStartOpenCallback(std::function<void()> callback) { startOpen_ = std::move(callback); }
  // The name of the timeline running now, empty before any.
  const std::string& getPlaying() const { return playing_; }

 private:
  void play(const std::string& name, bool loop);

  pf::NodePtr resourceNode_;
  std::string playing_;
  int runs_ = 0;  // a deferred switch belongs to the run that asked for it
  std::function<void()> startOpen_;
};

}  // namespace mj
