/*
 * Builds a page from one button and a block of warnings in two passes: the first makes and
 * measures the labels, the second places them beside their icons. The button's listener calls
 * finishTurnOnClicked, which hands the page to a PrivateSettingPageTarget, if the target is one,
 * and changes nothing itself.
 */
#include "ui/views/private/PrivateGameProcessLayer.h"

#include <algorithm>
#include <vector>

#include "platform/render/Sprite.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/ConfirmButtonSprite.h"
#include "ui/views/private/PrivateSettingPageTarget.h"

namespace mj {
namespace {

constexpr float kButtonTop = 110;  // from the page's top to the button's centre
// From the page's top to the centre of the first warning; with the gap of 44 the second one lies
// at 244.
constexpr float kWarningTop = 200;
constexpr float kWarningGap = 44;
constexpr float kIconTextGap = 10;
constexpr float kWarningFontSize = 24;
constexpr const char* kWarningColor = "#ff5a4a";
constexpr const char* kWarnings[] = {"结束本轮牌局后，已扣除的体力不会退回", "结束本轮牌局前，不可开始新一轮牌局"};

}  // namespace

PrivateGameProcessLayerPtr PrivateGameProcessLayer::create(const pf::Table& params) {
  auto page = LayerBase::create<PrivateGameProcessLayer>(params);
  page->initLayout();
  return page;
}

void PrivateGameProcessLayer::initLayout() {
  const pf::Size size = getContentSize();
  KitAtlas::addPlist(ConfirmButtonSprite::kAtlas);
  finishTurnButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kFinishTitle);
  if (finishTurnButton_) {
    finishTurnButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    finishTurnButton_->setPosition(size.width / 2, size.height - kButtonTop);
    finishTurnButton_->setClickedListener([this](VKButton&, bool) { finishTurnOnClicked(); });
    addChild(finishTurnButton_, 1);
  }
  // The warnings stand as one block centred under the button, their icons in one column.
  std::vector<RichLabelPtr> labels;
  float widest = 0;
  for (const char* text : kWarnings) {
    auto label = RichLabel::create(pf::Table{{"fontSize", kWarningFontSize}, {"fontColor", kWarningColor}});
    label->setAnchorPoint(pf::Vec2(0, 0.5f));
    label->setString(RichLabel::escape(text));
    // The widest text sets the width of the block, so no label can be placed before all of them
    // are measured.
    widest = std::max(widest, label->getSize().width);
    labels.push_back(label);
  }
  // This sprite is made only to be measured; each row below gets a sprite of its own.
  auto icon = pf::Sprite::create(std::string("#") + kCautionImage);
  const float iconWidth = icon->getContentSize().width;
  // On a page 800 wide with an icon of 30 and a widest text of 440, left is (800 - 30 - 10 - 440)
  // / 2 = 160. The texts start at 200 and the widest ends at 640, leaving 160 on the right as
  // well.
  const float left = (size.width - iconWidth - kIconTextGap - widest) / 2;
  float y = size.height - kWarningTop;
  for (const RichLabelPtr& label : labels) {
    auto caution = pf::Sprite::create(std::string("#") + kCautionImage);
    caution->setPosition(left + iconWidth / 2, y);
    addChild(caution, 1);
    label->setPosition(left + iconWidth + kIconTextGap, y);
    addChild(label, 1);
    y -= kWarningGap;
  }
}

void PrivateGameProcessLayer::finishTurnOnClicked() {
  if (auto target = target_.as<PrivateSettingPageTarget>()) target->gameProcessFinishTurnOnClicked(*this);
}

}  // namespace mj
