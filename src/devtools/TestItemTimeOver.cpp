/*
 * Offers two buttons that both lead to showTimeAlert, which builds sample entries in memory, turns
 * them into item records and opens a dialog over the current screen. The single expired flag picks
 * the entries' count as well as the dialog, so the two agree.
 */
#include "devtools/TestItemTimeOver.h"

#include "platform/engine/Director.h"
#include "services/models/bag/ItemTimeOverData.h"
#include "services/utils/Log.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/bag/ItemAlertOpeners.h"

namespace mj {

std::shared_ptr<TestItemTimeOver> TestItemTimeOver::create() { return TestLayerBase::make<TestItemTimeOver>(); }

void TestItemTimeOver::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestItemTimeOver> weak = std::static_pointer_cast<TestItemTimeOver>(shared_from_this());
  const struct {
    const char* title;
    // Distance from the top edge of the screen down to the button's centre.
    float below;
    bool expired;
  } buttons[] = {{kShowTitle, 50, false}, {kOverTitle, 100, true}};
  for (const auto& spec : buttons) {
    auto button = getButton(spec.title, 32);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2, screen.height - spec.below);
    // Copied because spec refers to a local array that is gone by the time of a click.
    const bool expired = spec.expired;
    button->setClickedListener([weak, expired](VKButton&, bool) {
      if (auto self = weak.lock()) self->showTimeAlert(expired);
    });
    addChild(button, 2);
  }
}

AlertLayerBasePtr TestItemTimeOver::showTimeAlert(bool expired) {
  print_app(expired ? "............物品日期过期弹框................." : "............物品日期提示弹框.................");
  pf::Table entries = pf::Table::array();
  for (int i = 0; i < kSampleEntries; ++i) entries.push_back({{"id", kSampleItem}, {"count", expired ? 0 : 1}});
  const auto record = ItemTimeOverData::create({{"items", entries}});
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  // Callers must expect null: without an app, a screen, its alert layer or a record, no dialog
  // opens.
  if (!alerts || !record) return nullptr;
  ItemAlertOpeners openers(*alerts);
  auto alert = expired ? openers.showItemTimeOver(record->getItems()) : openers.showItemTimeShow(record->getItems());
  // The opener may also return null, which is passed on to the caller.
  if (alert) alert->setLocalZOrder(kAlertZ);
  return alert;
}

}  // namespace mj
