/*
 * Builds the panel shown in place of a friend list, choosing between a plain tip and a set of
 * share buttons. The two switches are read in the constructor and decide the layout once, in
 * initLayout. createBg and createTopLabel take their sizes as arguments, so a derived panel can
 * build its own layout from them. Share taps go to the target with this panel as sender.
 */
#include "ui/views/private/SearchNoCardFriendNode.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kTitleBand = 56;
constexpr float kTitleFontSize = 26;
constexpr float kTextFontSize = 24;
constexpr float kTipSideMargin = 36;
constexpr float kButtonGap = 100;
constexpr pf::Color4B kPlateColor{236, 222, 192, 255};
constexpr pf::Color4B kTitleColor{120, 60, 10, 255};
constexpr pf::Color4B kTextColor{64, 24, 0, 255};

}  // namespace

SearchNoCardFriendNodePtr SearchNoCardFriendNode::create(const pf::Table& params) {
  auto panel = std::make_shared<SearchNoCardFriendNode>(params);
  // The layout runs after construction because initLayout is virtual and a derived panel overrides
  // it.
  panel->initLayout();
  return panel;
}

SearchNoCardFriendNode::SearchNoCardFriendNode(const pf::Table& params)
    : NodeBase(params),
      qq_(pf::TableReader::fieldOr(params, "qq", false)),
      wx_(pf::TableReader::fieldOr(params, "wx", false)) {}

pf::NodePtr SearchNoCardFriendNode::createBg(float width, float height) {
  // The plate is added to the panel here; the caller needs the returned node to put content on it.
  auto plate = pf::LayerColor::create(kPlateColor, width, height);
  addChild(plate, 0);
  return plate;
}

pf::LabelPtr SearchNoCardFriendNode::createTopLabel(pf::Node& plate, float width, float height) {
  auto title = pf::Label::createWithSystemFont(kTitle, "", kTitleFontSize);
  title->setTextColor(kTitleColor);
  title->setPosition(width / 2, height - kTitleBand / 2);
  plate.addChild(title, 1);
  return title;
}

void SearchNoCardFriendNode::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  plate_ = createBg(kWidth, kHeight);
  // On this path the title and both buttons stay null, so users of their getters must expect that.
  if (!qq_ && !wx_) {
    // The tip is long, so it gets a fixed width of 400 - 2 * 36 = 328 to wrap in.
    tipLabel_ = pf::Label::createWithSystemFont(kSearchTip, "", kTextFontSize,
                                                pf::Size(kWidth - 2 * kTipSideMargin, 0), pf::TextHAlignment::Center);
    tipLabel_->setTextColor(kTextColor);
    tipLabel_->setPosition(kWidth / 2, kHeight / 2);
    plate_->addChild(tipLabel_, 1);
    return;
  }
  topLabel_ = createTopLabel(*plate_, kWidth, kHeight);
  tipLabel_ = pf::Label::createWithSystemFont(kNoFriend, "", kTextFontSize);
  tipLabel_->setTextColor(kTextColor);
  tipLabel_->setPosition(kWidth / 2, kHeight - kTitleBand - 40);
  plate_->addChild(tipLabel_, 1);
  // The buttons share the space under the line; two stand one above the other around its middle.
  const float middle = (kHeight - kTitleBand - 70) / 2;
  const bool both = qq_ && wx_;
  if (qq_) qqButton_ = addShareButton(kQQTitle, both ? middle + kButtonGap / 2 : middle, true);
  if (wx_) wxButton_ = addShareButton(kWXTitle, both ? middle - kButtonGap / 2 : middle, false);
}

VKButtonPtr SearchNoCardFriendNode::addShareButton(const char* title, float y, bool qq) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(kNewGreenButton, title);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(kWidth / 2, y);
  // One listener body serves both buttons: qq is captured by value and picks the callback. The
  // target is looked up at the tap, and without a fitting one nothing happens.
  button->setClickedListener([this, qq](VKButton&, bool) {
    auto target = target_.as<SearchShareTarget>();
    if (!target) return;
    if (qq) target->onQQSpriteClicked(*this);
    else target->onWXSpriteClicked(*this);
  });
  // plate_ must already be set, so initLayout creates the plate before it adds buttons.
  plate_->addChild(button, 1);
  return button;
}

}  // namespace mj
