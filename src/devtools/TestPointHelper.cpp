/*
 * Walks through the rows of the pattern table, showing one example per tap. The button calls
 * showNext, which advances a process-wide index, turns the row's demo data into tiles and melds,
 * and passes them to showHuCardCondition. That method creates the tip's nodes on first use and
 * afterwards only replaces their contents, so it can also be called directly with a hand from
 * elsewhere.
 */
#include "devtools/TestPointHelper.h"

#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {

namespace {
constexpr const char* kTipFrame = "#table_wenhao_frame.png";
constexpr float kFrameWidth = 640;
constexpr float kFrameHeight = 118;
constexpr float kDesignWidth = 1138;
constexpr float kHandWidth = 610;

CardDataArr demoHand(const pf::Table& demo) {
  CardDataArr tiles;
  auto hand = demo.is_object() ? demo.find("hand") : demo.end();
  // Demo data that is no object, or has no "hand" array, gives an empty hand. Entries that are not
  // integers are skipped, so [1, "x", 3] yields two tiles.
  if (!demo.is_object() || hand == demo.end() || !hand->is_array()) return tiles;
  for (const auto& id : *hand)
    if (id.is_number_integer()) tiles.push_back(CardData::create(id.get<int>()));
  return tiles;
}

PairDataArr demoMelds(const pf::Table& demo) {
  PairDataArr melds;
  auto pairs = demo.is_object() ? demo.find("pair") : demo.end();
  if (!demo.is_object() || pairs == demo.end() || !pairs->is_array()) return melds;
  // A pair from which no meld can be created is left out, so the list holds no null entries.
  for (const auto& pair : *pairs)
    if (auto meld = PairData::create(pair)) melds.push_back(meld);
  return melds;
}
}  // namespace

std::shared_ptr<TestPointHelper> TestPointHelper::create() { return TestLayerBase::make<TestPointHelper>(); }

int& TestPointHelper::rowIndex() {
  static int index = 0;
  return index;
}

void TestPointHelper::buildContent() {
  if (auto screen = app() ? app()->getScreen() : nullptr) screen->addPlist(PlistResConfig::TABLE_TASK_PLIST);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  showButton_ = getButton(kShowTitle, 32);
  showButton_->setPosition(screen.width / 2 - 100, screen.height / 2 + 120);
  std::weak_ptr<TestPointHelper> weak = std::static_pointer_cast<TestPointHelper>(shared_from_this());
  // The window keeps the button and the button keeps this listener, so a strong pointer here would
  // stop the window from ever being freed.
  showButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->showNext();
  });
  addChild(showButton_, 2);
}

void TestPointHelper::showNext() {
  const std::vector<PointRow>& rows = MjPointConfig::getRows();
  // Leaving early keeps the index unchanged and avoids reading a row that does not exist.
  if (rows.empty()) return;
  int& index = rowIndex();
  // The index is the 1-based number of the row last shown. With three rows it runs 0, 1, 2, 3, 1,
  // so 0 occurs only before the first tap and index - 1 is a valid position.
  index = index + 1 > static_cast<int>(rows.size()) ? 1 : index + 1;
  const PointRow& row = rows[index - 1];
  showHuCardCondition("胡\n" + row.name, demoHand(row.demo), demoMelds(row.demo), row.help.value_or(""));
}

void TestPointHelper::showHuCardCondition(const std::string& title, const CardDataArr& hand,
                                          const PairDataArr& melds, const std::string& help) {
  // The title label stands for the whole tip: buildTip creates all its parts together.
  if (!titleLabel_) buildTip();
  titleLabel_->setString(title);
  descLabel_->setString(help);
  handNode_->resetData(hand, melds);
}

void TestPointHelper::buildTip() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  titleLabel_ = pf::Label::createWithSystemFont("", "", 24, pf::Size(), pf::TextHAlignment::Center,
                                               pf::TextVAlignment::Top);
  titleLabel_->setTextColor(pf::Color4B(90, 220, 213, 255));
  titleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  titleLabel_->setPosition(screen.width / 2, screen.height / 2);
  addChild(titleLabel_, 3);
  frame_ = pf::Scale9Sprite::create(kTipFrame, pf::Rect(30, 10, 1, 1));
  frame_->setPreferredSize(pf::Size(kFrameWidth, kFrameHeight));
  frame_->setAnchorPoint(pf::Vec2(0, 0.5f));
  frame_->setPosition(250, screen.height / 2 - 100);
  addChild(frame_, 2);
  descLabel_ = pf::Label::createWithSystemFont("", "", 18);
  descLabel_->setName("descLabel");
  descLabel_->setAnchorPoint(pf::Vec2(0, 0));
  descLabel_->setPosition(33, 80);
  frame_->addChild(descLabel_, 1);
  handNode_ = std::dynamic_pointer_cast<HandAndPairNode>(ViewRegistry::createView(HandAndPairNode::kViewName));
  handNode_->setName("HandAndPairNode");
  // Shrinks the hand from the design width to the room inside the frame, 610 / 1138 or about 0.54.
  // Its position, like the description's, is relative to the frame.
  handNode_->setScale(kHandWidth / kDesignWidth);
  handNode_->setPosition(25, 15);
  frame_->addChild(handNode_, 2);
}

}  // namespace mj
