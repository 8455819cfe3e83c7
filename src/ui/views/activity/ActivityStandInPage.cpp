/*
 * Assembles the page in a static factory: the art is loaded first, then the panel and the centred
 * label are laid out from the one size passed in.
 */
#include "ui/views/activity/ActivityStandInPage.h"

#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "ui/views/activity/ActivityArt.h"

namespace mj {

std::shared_ptr<ActivityStandInPage> ActivityStandInPage::create(const std::string& className, const pf::Size& size) {
  ActivityArt::load();
  auto page = LayerBase::create<ActivityStandInPage>(className);
  page->setContentSize(size);
  auto panel = pf::Scale9Sprite::create(ActivityArt::kPanel, pf::Rect(16, 16, 16, 16));
  panel->setPreferredSize(size);
  // Anchored at its lower left corner, the panel covers the page from the origin at the same size.
  panel->setAnchorPoint(pf::Vec2(0, 0));
  page->addChild(panel);
  auto name = pf::Label::createWithSystemFont(className, "", 26);
  name->setTextColor(pf::Color4B(0x71, 0x38, 0x15, 255));
  name->setPosition(size.width / 2, size.height / 2);
  page->addChild(name, 1);
  return page;
}

}  // namespace mj
