/*
 * Writes the time left to a label and keeps it current through a repeating action that the label
 * itself runs, until the end has passed.
 */
#include "ui/views/package/PackageCountDown.h"

#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

void PackageCountDown::start(pf::Label& label, std::int64_t end, float& deltaTime,
                                      std::function<void()> onEnd) {
  label.setString(getRemainTime(end));
  pf::Label* shown = &label;
  // The action writes through this pointer, so the owner's counter must outlive it.
  float* gathered = &deltaTime;
  auto repeat = pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(kTick), pf::CallFunc::create([shown, gathered, end, onEnd] {
         if (VKTime::GetCurrentTime() > end) {
           shown->stopAllActions();
           if (onEnd) onEnd();
           return;
         }
         *gathered += kTick;
         // With 0.5 already gathered, the text changes after about 20 ticks.
         if (*gathered < 1) return;
         shown->setString(getRemainTime(end));
         *gathered = 0;
       })}));
  label.runAction(repeat);
}

}  // namespace mj
