#pragma once
#include <string>

#include "platform/base/Table.h"
#include "platform/render/Sprite.h"

namespace mj {

// A sprite that leaves a fading trail of copies of itself on its parent while it moves: every
// updateTime seconds (the rest carried over, at most one copy an update) a copy is put one z below
// it, fades out over fadeSheep seconds and removes itself. Copies are made from the end of its
// entry until its exit starts; without a parent none is made, though the time still counts.
//
// Record settings: fadeSheep 0.3, updateTime 0.1 (0 or less: no trail).
class DragEffect : public pf::Sprite {
 public:
  static std::shared_ptr<DragEffect> create(const std::string& image, float x, float y,
                                            const pf::Table& params = pf::Table::object());
  DragEffect(float fadeSheep, float updateTime);

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override { updateNode__(dt); }
  void updateNode__(float dt);

  float getCountedTime() const { return countedTime_; }

 private:
  void showShadowSprite__();

  float fadeSheep_;
  float updateTime_;
  float countedTime_ = 0;
};

}  // namespace mj
