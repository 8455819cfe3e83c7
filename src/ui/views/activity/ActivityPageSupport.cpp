/*
 * Gives the activity pages one way to reach the current screen and to draw their common frame and
 * labels. The helpers keep no state of their own: the screen is looked up on each call, so a toast
 * or award asked for while there is no app or screen is silently dropped.
 */
#include "ui/views/activity/ActivityPageSupport.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

AlertRootLayerPtr ActivityPageSupport::alerts() {
  // The result is null without a screen, so callers have to test it as showAward() does.
  auto screen = app() ? app()->getScreen() : nullptr;
  return screen ? screen->getAlertRootLayer() : nullptr;
}

void ActivityPageSupport::toast(const std::string& text) {
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    screen->addToast(text, ToastRootLayer::kDefaultDuration);
  }
}

void ActivityPageSupport::showAward(const pf::Table& award) {
  if (auto stack = alerts()) RewardAlertOpeners(*stack).showGainAwardAlert(award);
}

std::optional<std::int64_t> ActivityPageSupport::storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

pf::Size ActivityPageSupport::sizeOf(const pf::Table& params, const pf::Size& fallback) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  // Width and height fall back separately: a size holding only width 700, with a fallback of 821.5
  // × 471, gives 700 × 471.
  return {pf::TableReader::fieldOr(size, "width", fallback.width), pf::TableReader::fieldOr(size, "height", fallback.height)};
}

void ActivityPageSupport::addPanel(pf::Node& page, float headerHeight) {
  ActivityArt::load();
  // The frame takes the page's size at this moment, so the page must have its content size before
  // the call.
  const pf::Size size = page.getContentSize();
  auto panel = pf::Scale9Sprite::create(ActivityArt::kPanel, pf::Rect(16, 16, 16, 16));
  panel->setPreferredSize(size);
  panel->setAnchorPoint(pf::Vec2(0, 0));
  page.addChild(panel, 0);
  if (headerHeight <= 0) return;
  auto bar = pf::Scale9Sprite::create(ActivityArt::kHeader, pf::Rect(16, 10, 16, 10));
  // Keeps a margin of 8 at the left, right and top. On a 680 × 476 page a header of 56 is 664 wide
  // and reaches from y 412 to 468.
  bar->setPreferredSize(pf::Size(size.width - 16, headerHeight));
  bar->setAnchorPoint(pf::Vec2(0, 1));
  bar->setPosition(8, size.height - 8);
  page.addChild(bar, 0);
}

pf::LabelPtr ActivityPageSupport::label(const std::string& text, float fontSize, const pf::Color4B& colour) {
  auto made = pf::Label::createWithSystemFont(text, "", fontSize);
  made->setTextColor(colour);
  return made;
}

}  // namespace mj
