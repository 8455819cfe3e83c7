/*
 * Builds a developer layer with two buttons: one shows a toast with a running number, the other
 * asks the marquee manager for its texts. The click listeners reach the layer through a weak
 * pointer, so a click that arrives after the layer is gone does nothing.
 */
#include "devtools/ToastTest.h"

#include <cstdint>
#include <cstdio>

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

std::shared_ptr<ToastTest> ToastTest::create() { return TestLayerBase::make<ToastTest>(); }

void ToastTest::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // shared_from_this needs a shared_ptr that already owns the layer, so this cannot run from the
  // constructor.
  std::weak_ptr<ToastTest> weak = std::static_pointer_cast<ToastTest>(shared_from_this());
  const struct {
    const char* title;
    float up;
    void (ToastTest::*action)();
  } buttons[] = {{kToastTitle, 120, &ToastTest::showToast}, {kMarqueeTitle, 0, &ToastTest::requestMarquee}};
  for (const auto& spec : buttons) {
    auto button = getButton(spec.title, 32);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2 - 100, screen.height / 2 + spec.up);
    // Copied because spec refers to the local array, which is gone by the time a click comes.
    const auto action = spec.action;
    button->setClickedListener([weak, action](VKButton&, bool) {
      if (auto self = weak.lock()) ((*self).*action)();
    });
    addChild(button, 2);
  }
}

void ToastTest::showToast() {
  ++toastCount_;
  char text[128];
  std::snprintf(text, sizeof text, kToastFormat, toastCount_);
  toast(text);
}

void ToastTest::requestMarquee() {
  auto marquee = gMgr().getMarqueeManager();
  if (!marquee) return;
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  // A uid that is missing or not a number is passed on as no uid.
  marquee->requestMarqueeInfo(uid.is_number() ? std::optional<std::int64_t>(uid.get<std::int64_t>()) : std::nullopt);
}

}  // namespace mj
