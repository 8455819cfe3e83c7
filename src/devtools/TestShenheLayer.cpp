/*
 * Edits three debug values in the stored data: two switches that exclude each other and a number.
 * A switch writes its value as soon as it changes, while the number is read from its input only
 * when the window closes. Both paths end by scheduling a save of the stored data.
 */
#include "devtools/TestShenheLayer.h"

#include "platform/engine/Director.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestVKDataValueLayerBase.h"

namespace mj {

namespace {
// A key that is not stored counts as off; the lookup is made only for a key that exists.
bool stored(const char* key) { return VKData().contains(key) && BoolWithString(VKData()[key]); }
}  // namespace

std::shared_ptr<TestShenheLayer> TestShenheLayer::create() { return TestLayerBase::make<TestShenheLayer>(); }

TestShenheLayer::TestShenheLayer() = default;

void TestShenheLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestShenheLayer> weak = std::static_pointer_cast<TestShenheLayer>(shared_from_this());
  auto place = [&](const pf::NodePtr& node, float y) {
    // The right edge of each row sits on the screen's vertical centre line.
    node->setAnchorPoint(pf::Vec2(1, 0.5f));
    node->setPosition(screen.width / 2, y);
    addChild(node, 10);
  };
  waiting_ = newSwitchButton(kWaitingTitle, stored(kDebugShenhezhong));
  waiting_.switchButton->setChangeValueListener([weak](VKSwitchButton& sw) {
    if (auto self = weak.lock()) self->switched(true, sw.getOn());
  });
  place(waiting_.node, screen.height - 20 - waiting_.node->getContentSize().height / 2);
  failed_ = newSwitchButton(kFailedTitle, stored(kDebugShenhebutongguo));
  failed_.switchButton->setChangeValueListener([weak](VKSwitchButton& sw) {
    if (auto self = weak.lock()) self->switched(false, sw.getOn());
  });
  place(failed_.node, screen.height - 100 - failed_.node->getContentSize().height / 2);
  // Both a missing value and a stored null show as 0.
  const pf::Table time = VKData().value(kDebugButongguoTime, pf::Table(0));
  timeOut_ = newInput(kTimeOutTitle, 150, TestItemPicker::textOf(time.is_null() ? pf::Table(0) : time));
  place(timeOut_.node, screen.height / 2);
}

void TestShenheLayer::switched(bool waiting, bool on) {
  VKData()[waiting ? kDebugShenhezhong : kDebugShenhebutongguo] = on;
  // Turning one on stores false for the other and moves its switch; turning one off leaves the
  // other alone, so both can be off. If setOn notifies its listener, that nested call arrives with
  // on false and stops after storing false again.
  if (on) {
    VKData()[waiting ? kDebugShenhebutongguo : kDebugShenhezhong] = false;
    (waiting ? failed_ : waiting_).switchButton->setOn(false);
  }
  saveVKDataLater();
}

void TestShenheLayer::save() {
  // Text that gives no number is stored as 0, as is the case where the input was never built.
  const pf::Table number = TestVKDataValueLayerBase::numberOf(timeOut_.input ? timeOut_.input->getText() : "");
  VKData()[kDebugButongguoTime] = number.is_null() ? pf::Table(0) : number;
  saveVKDataLater();
}

void TestShenheLayer::close(pf::Node* sender) {
  // The text must be read before the base class closes the window.
  save();
  TestLayerBase::close(sender);
}

}  // namespace mj
