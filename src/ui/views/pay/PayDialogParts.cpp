/*
 * Builds the tappable pieces of payment dialogs and converts goods facts into table values. Both
 * buttons wrap a finished node with ButtonHelper::createScaleButton, are anchored at their centre
 * and pass a click on to the caller's callback. The goods helpers accept a null pointer and answer
 * with a neutral value, so callers need no check of their own.
 */
#include "ui/views/pay/PayDialogParts.h"

#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/pay/PayTypePickerCell.h"

namespace mj {

// The listener keeps the callback but not the goods, which are read while the cell is filled.
// onClicked must hold a callable, as an empty std::function throws when invoked; the same goes for
// contactButton.
VKButtonPtr PayDialogParts::cellButton(const PayTypeDataPtr& payType, const GoodsData& goods,
                                       std::function<void()> onClicked) {
  auto cell = std::make_shared<PayTypePickerCell>();
  cell->resetData(payType, goods.getIsDisableDiscount(), goods.getPrice());
  auto button = ButtonHelper::createScaleButton(cell, kPressedScale,
                                                pf::Size(PayTypePickerCell::kWidth, PayTypePickerCell::kHeight));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([onClicked = std::move(onClicked)](VKButton&, bool) { onClicked(); });
  return button;
}

// Stacks the contact line over the underlined number and sizes the button to both. With a line of
// 200 by 30 and a number of 150 by 30, the body is 200 by 66: the line fills heights 36 to 66, the
// number 4 to 34, and the underline starts at x 25, y 2.
VKButtonPtr PayDialogParts::contactButton(float fontSize, std::function<void()> onClicked) {
  auto body = pf::Node::create();
  LabelParams text;
  text.text = kContactText;
  text.size = fontSize;
  text.color = pf::Color3B(90, 50, 20);
  auto line = CompatDisplay::newTTFLabel(text);
  // Without a configured number only the contact line shows.
  const std::string phone = gMgr().getOnlineParamManager()->getNormalText(kConfigServiceCall);
  const bool hasPhone = !phone.empty();
  pf::NodePtr number;
  if (hasPhone) {
    LabelParams phoneText;
    phoneText.text = phone;
    phoneText.size = fontSize;
    phoneText.color = pf::Color3B(30, 90, 200);
    number = CompatDisplay::newTTFLabel(phoneText);
  }
  // Without a number both measures are 0, so the body shrinks to the contact line alone.
  const float numberWidth = number ? number->getContentSize().width : 0;
  const float numberHeight = number ? number->getContentSize().height + 6 : 0;
  const float width = std::max(line->getContentSize().width, numberWidth);
  const float height = line->getContentSize().height + numberHeight;
  body->setContentSize(pf::Size(width, height));
  line->setAnchorPoint(pf::Vec2(0.5f, 1));
  line->setPosition(width / 2, height);
  body->addChild(line);
  if (number) {
    number->setAnchorPoint(pf::Vec2(0.5f, 0));
    number->setPosition(width / 2, 4);
    body->addChild(number);
    auto underline = CompatDisplay::newColorLayer(pf::Color4B(30, 90, 200, 255));
    underline->setContentSize(pf::Size(numberWidth, 1.5f));
    underline->setPosition((width - numberWidth) / 2, 2);
    body->addChild(underline);
  }
  auto button = ButtonHelper::createScaleButton(body, kPressedScale, pf::Size(width, height));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([onClicked = std::move(onClicked)](VKButton&, bool) { onClicked(); });
  return button;
}

// Gives cell centres relative to a middle of 0. Three cells of 100 with gaps of 20 span 340, so
// the centres are -120, 0 and 120; a single cell sits at 0, and a count of 0 gives an empty list.
std::vector<float> PayDialogParts::centredXs(int count, float cellWidth, float gap) {
  std::vector<float> xs;
  const float span = cellWidth * static_cast<float>(count) + gap * static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) xs.push_back(-span / 2 + cellWidth / 2 + (cellWidth + gap) * static_cast<float>(i));
  return xs;
}

pf::Table PayDialogParts::idList(const std::vector<int>& ids) {
  // Starting from an explicit array keeps an empty id list an array instead of a null value.
  pf::Table list = pf::Table::array();
  for (int id : ids) list.push_back(id);
  return list;
}

// Null covers both cases, no goods and goods without a recommended type, so the result does not
// tell them apart.
pf::Table PayDialogParts::recommendedPayType(const GoodsData* goods) {
  if (!goods) return nullptr;
  const std::optional<int> payType = gMgr().getPayManager()->getGoodsRecommendPayType(*goods);
  return payType ? pf::Table(*payType) : pf::Table();
}

// Without goods the answer is false, not null as in the neighbouring helpers.
pf::Table PayDialogParts::firstGift(const GoodsData* goods) {
  return goods ? gMgr().getGoodsManager()->isHaveFirstGift(*goods) : false;
}

// Missing goods give null here, whereas PayAlertOpeners::recordPayAlert reports them as -1.
pf::Table PayDialogParts::goodsId(const GoodsData* goods) { return goods ? pf::Table(goods->getId()) : pf::Table(); }

}  // namespace mj
