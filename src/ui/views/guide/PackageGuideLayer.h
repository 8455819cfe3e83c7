#pragma once
#include "ui/uikit/LayerBase.h"
#include "ui/views/guide/PackageGuideParams.h"
#include "ui/views/home/HomePackageNode.h"
#include "platform/engine/EventListener.h"

namespace mj {

// The gift-pack guide's overlay: the screen in black at alpha 180, holding every touch, with a
// working copy of the home gift-pack entry where the entry stands and a tapping hand beside it. A
// tap on the copy runs the guide's callback, then the target takes the guide away. The copy shows
// the storage box as the gift-package manager holds it, with the guided pack's countdown only; a
// box that has become empty has nothing to point at, so the target takes the guide away.
class PackageGuideLayer : public LayerBase {
 public:
  static constexpr const char* kHandFrames[2] = {"res/image/guide/guide_zy_h2_01.png",
                                                 "res/image/guide/guide_zy_h2_02.png"};
  static constexpr float kHandInterval = 0.3f;

  explicit PackageGuideLayer(PackageGuideParams params);
  // The copy of the home gift-pack entry.
  VKButtonPtr getPackageButton() const { return packageNode_; }
  const HomePackageNodePtr& getPackageNode() const { return packageNode_; }
  const pf::NodePtr& getHand() const { return hand_; }
  int getPid() const { return pid_; }

  // Fills the copy from the storage entries and the red-point count; an empty list ends the guide.
  void reloadPackageBtn(const pf::Table& storage, int totalRedPoint);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void reloadFromManager();
  void startHand();

  PackageGuideParams params_;
  int pid_ = 0;
  HomePackageNodePtr packageNode_;
  pf::NodePtr hand_;
  int handFrame_ = 0;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
