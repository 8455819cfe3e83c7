/*
 * Starts the staggered copies, each with its own chain of actions, and lets them share one holder
 * of the arrival callback, so that whichever lands first uses it up.
 */
#include "ui/views/pay/PayIconFlight.h"

#include <memory>
#include <string>

#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"

namespace mj {

void PayIconFlight::send(pf::Node& space, const std::function<pf::NodePtr()>& makeCopy, const pf::Vec2& start,
                         const pf::Vec2& target, std::function<void()> arrived) {
  auto once = std::make_shared<std::function<void()>>(std::move(arrived));
  for (int i = 1; i <= kCopies; ++i) {
    pf::NodePtr copy = makeCopy();
    copy->setPosition(start);
    copy->setVisible(false);
    space.addChild(copy, kCopyDepth);
    copy->runAction(pf::Sequence::create(
        {pf::DelayTime::create(kCopyStep * static_cast<float>(i)), pf::Show::create(),
         pf::EaseIn::create(pf::MoveTo::create(kCopyFlight, target), kEaseRate), pf::CallFunc::create([once] {
           gAudioMgr().playEffect(std::string(kFlySound) + kAudioFileSuffix);
           if (*once) {
             // The callback is moved out and the holder cleared before the call, so later copies
             // find it empty and only play the sound. An empty callback is skipped from the start.
             auto call = std::move(*once);
             *once = nullptr;
             call();
           }
         }),
         pf::RemoveSelf::create()}));
  }
}

}  // namespace mj
