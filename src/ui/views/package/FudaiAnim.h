#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/ui/ActionTimeline.h"

namespace mj {

// The lucky bag of "node_package_fudai": closed, it sways in a loop; opening plays "open" once and,
// at its frame event "event_open_finish", the opened loop. Every play runs a fresh timeline.
class FudaiAnim : public NodeBase {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/node_package_fudai.csb";
  static constexpr const char* kOpenFinishEvent = "event_open_finish";

  FudaiAnim();

  void playCloseAnim();
  void playOpenAnim();
  // The name of the timeline running now, empty before any.
  const std::string& getPlaying() const { return playing_; }

 private:
  void play(const std::string& name, bool loop);

  pf::NodePtr resourceNode_;
  std::string playing_;
  int runs_ = 0;  // a deferred switch belongs to the run that asked for it
};

}  // namespace mj
