/*
 * Builds a layout-based effect that keeps itself running through per-frame updates, each adding a
 * short-lived child effect to a named area of the layout.
 */
#include "ui/views/game/mjSiChuan/SiChuanXiaYuAnim.h"

#include "ui/views/game/mjSiChuan/SiChuanXiaYuShuiWenAnim.h"
#include "platform/base/Random.h"

namespace mj {

namespace {
constexpr int kRippleZ = 1;
}

std::shared_ptr<SiChuanXiaYuAnim> SiChuanXiaYuAnim::create() {
  auto anim = std::make_shared<SiChuanXiaYuAnim>();
  if (!anim->ctor()) return nullptr;
  // Updates are scheduled only once the layout has loaded; without this call update would never
  // spawn a ripple.
  anim->scheduleUpdate();
  return anim;
}

void SiChuanXiaYuAnim::update(float /*dt*/) {
  const auto& layout = getResourceNode();
  auto area = layout ? layout->getChildByName(kRippleAreaName) : nullptr;
  if (!area) return;
  auto ripple = SiChuanXiaYuShuiWenAnim::create();
  if (!ripple) return;
  ripple->setPosition(static_cast<float>(pf::random().next(0, kRippleAreaWidth)),
                      static_cast<float>(pf::random().next(0, kRippleAreaHeight)));
  area->addChild(ripple, kRippleZ);
}

}  // namespace mj
