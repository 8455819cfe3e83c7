/*
 * Adds help to the grid of deal debug keys: a legend of tile ids at the top of the screen and a
 * button that opens a note on which key takes precedence. The rows come from TestKeySets, and the
 * grid itself is built by the base class. buildContent puts the help above that grid, and showNote
 * creates a new dialog on each call.
 */
#include "devtools/TestDealCardVKDataValue.h"

#include <cstdio>

#include "platform/engine/Director.h"
#include "rules/mahjongLogic/CardData.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestKeySets.h"
#include "devtools/TestPointReport.h"

namespace mj {

std::shared_ptr<TestDealCardVKDataValue> TestDealCardVKDataValue::create() {
  return TestLayerBase::make<TestDealCardVKDataValue>(TestKeySets::dealCard());
}

TestDealCardVKDataValue::TestDealCardVKDataValue(std::vector<TestKeyRow> rows)
    : TestVKDataValueLayerBase(std::move(rows)) {}

std::string TestDealCardVKDataValue::legendText() { return TestPointReport::legend(TestPointReport::kLastTileId); }

std::string TestDealCardVKDataValue::noteText() {
  return "【调试摸模型牌概率】仅对机器人生效\n"
         "【调试自摸概率】仅对机器人生效\n"
         "\n"
         "【调试控制发牌数量】优先于K系数配置的值\n"
         "【调试机器人发牌类型】优先于【调试玩家发牌类型】\n"
         "【调试玩家发牌类型】优先于所有非调试发牌逻辑\n"
         "【调试控制发牌列表】优先于所有发牌逻辑\n"
         "【调试控制摸牌】优先于所有摸牌逻辑\n"
         "【调试控制出牌】优先于所有出牌逻辑\n"
         "\n"
         "【调试固定发牌模型id】要触发【发牌模型】才生效";
}

void TestDealCardVKDataValue::buildContent() {
  // The base builds the grid first; the legend and the button are then added at order 100.
  TestVKDataValueLayerBase::buildContent();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  legend_ = pf::Text::create(legendText(), "", 18);
  legend_->setTextColor(pf::Color4B(255, 255, 0, 255));
  // Anchored at its top edge, the legend grows downwards from 20 below the screen top, into the
  // band that gridTopBand keeps free.
  legend_->setAnchorPoint(pf::Vec2(0.5f, 1));
  legend_->setPosition(screen.width / 2, screen.height - 20);
  addChild(legend_, 100);
  noteButton_ = ButtonHelper::createButtonWithType(kGreenButton, kNoteTitle);
  // The legend is already in place here, so without a button the window still shows it and
  // getNoteButton gives null.
  if (!noteButton_) return;
  noteButton_->setAnchorPoint(pf::Vec2(0, 1));
  noteButton_->setPosition(0, screen.height);
  // The layer owns the button, so the listener holds the layer weakly to avoid a cycle.
  std::weak_ptr<TestDealCardVKDataValue> weak = std::static_pointer_cast<TestDealCardVKDataValue>(shared_from_this());
  noteButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->showNote();
  });
  addChild(noteButton_, 100);
}

void TestDealCardVKDataValue::showNote() {
  auto dialog = NormalAlertLayer::create({{"title", kNoteTitle},
                                          {"msg", noteText()},
                                          {"alignment", "左对齐"},
                                          {"needCloseBtn", true},
                                          {"enableBack", true}});
  if (!dialog) return;
  dialog.value()->setAlertTarget(nullptr);
  addChild(dialog.value(), 100);
}

}  // namespace mj
