/*
 * Flips a flag in the local data from two buttons and mirrors it in a label. isOn() reads the
 * stored flag afresh, so the window keeps no copy of the state, and setOn() writes the flag,
 * schedules the save and then updates the label.
 */
#include "devtools/TestMingCard.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "devtools/TestTableArt.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

std::shared_ptr<TestMingCard> TestMingCard::create() { return TestLayerBase::make<TestMingCard>(); }

TestMingCard::TestMingCard() = default;

// A record without the key counts as off.
bool TestMingCard::isOn() { return pf::TableReader::valueOr(pf::TableReader::field(VKData(), kMingGard), false); }

void TestMingCard::setOn(bool on) {
  // Past this check state_ is used without a test, so a real change needs buildContent() to have
  // run.
  if (isOn() == on) return;
  VKData()[kMingGard] = on;
  saveVKDataLater();
  state_->setString(on ? kOnText : kOffText);
}

void TestMingCard::buildContent() {
  TestTableArt::addBacking(*this);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  state_ = pf::Text::create(isOn() ? kOnText : kOffText, "", 40);
  state_->setAnchorPoint(pf::Vec2(0.5f, 1));
  state_->setPosition(screen.width / 2, screen.height - 40);
  addChild(state_, 2);
  std::weak_ptr<TestMingCard> weak = std::static_pointer_cast<TestMingCard>(shared_from_this());
  auto button = [&](const char* title, bool on, float x) {
    auto b = getButton(title, 32);
    b->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    b->setPosition(x, screen.height / 2);
    // The handler carries its own copy of the target state, so pressing the same button twice
    // changes nothing.
    b->setClickedListener([weak, on](VKButton&, bool) {
      if (auto self = weak.lock()) self->setOn(on);
    });
    addChild(b, 2);
    return b;
  };
  onButton_ = button(kOnTitle, true, screen.width / 2 - 160);
  offButton_ = button(kOffTitle, false, screen.width / 2 + 160);
}

}  // namespace mj
