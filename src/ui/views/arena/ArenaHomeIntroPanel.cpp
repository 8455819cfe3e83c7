#include "ui/views/arena/ArenaHomeIntroPanel.h"

#include "platform/base/TableReader.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

ArenaHomeIntroPanel::ArenaHomeIntroPanel() {
  KitAtlas::addPlist(PlistResConfig::ARENA_PLIST);
  background_ = pf::Sprite::create(kBackground);
  const pf::Size size = background_->getContentSize();
  setContentSize(size);
  background_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(background_, 0);
  // The text keeps a margin inside the picture's rim.
  introLabel_ = RichLabel::create(pf::Table{{"fontSize", kFontSize},
                                            {"fontColor", "fff6dc"},
                                            {"maxWidth", size.width - 2 * kPadding}});
  introLabel_->setAnchorPoint(pf::Vec2(0, 1));
  introLabel_->setPosition(kPadding, size.height - kPadding);
  addChild(introLabel_, 1);
}

void ArenaHomeIntroPanel::reloadView(const pf::Table& record) {
  if (record.is_null()) return;
  introLabel_->setString(pf::TableReader::as<std::string>(pf::TableReader::field(record, "intro")).value_or(""));
  // A text taller than the plate is drawn smaller, so that it never runs over the level badge.
  const float room = getContentSize().height - 2 * kPadding;
  const float height = introLabel_->getSize().height;
  introLabel_->setScale(height > room ? room / height : 1);
}

}  // namespace mj
