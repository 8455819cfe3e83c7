#pragma once
#include "ui/uikit/NodeBase.h"

namespace mj {

// The closed treasure chest of "node_hfbx_zdong", shaking in a loop from its creation until
// `stopAnim` stops and hides it.
class HongFuBaoXiangCloseAnim : public NodeBase {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/node_hfbx_zdong.csb";

  HongFuBaoXiangCloseAnim();

  void playAnim();
  void stopAnim();
  bool isPlaying() const { return playing_; }

 private:
  pf::NodePtr resourceNode_;
  bool playing_ = false;
};

}  // namespace mj
