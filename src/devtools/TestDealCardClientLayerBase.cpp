/*
 * Shows one dealt hand at a time and scores it on request. The step buttons move the raw position
 * id_ and then call the virtual randomOnClicked, so a subclass changes the source of the deal by
 * overriding that one method. Here the record comes from getData, and resetData turns it into
 * tiles, label and hand node. settleOnClicked scores whatever tiles resetData kept last.
 */
#include "devtools/TestDealCardClientLayerBase.h"

#include "platform/engine/Director.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/Log.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {
constexpr float kButtonGap = 230;
constexpr float kDesignWidth = 1138;
}  // namespace

// The extra step after % is needed because C++ keeps the sign of the dividend. With 5 models,
// position 6 gives 1, and position 0 gives -1 % 5 = -1, then 4, then index 5.
int TestDealCardClientLayerBase::indexOf(int position, int count) {
  if (count <= 0) return 0;
  const int rest = (position - 1) % count;
  return (rest < 0 ? rest + count : rest) + 1;
}

void TestDealCardClientLayerBase::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // A null manager leaves the list empty; getData then returns null before it would use the
  // manager.
  if (DealCardManager* models = manager()) allModel_ = models->getAllModel();
  const float y = screen.height / 2 + 60;
  // Four buttons 230 apart are centred on the screen: their offsets from the middle are -345,
  // -115, 115 and 345.
  const float left = screen.width / 2 - 1.5f * kButtonGap;
  addButton(kFrontTitle, kGreenButton, left, y, &TestDealCardClientLayerBase::frontOnClicked);
  addButton(kNextTitle, kGreenButton, left + kButtonGap, y, &TestDealCardClientLayerBase::nextOnClicked);
  addButton(kRandomTitle, kGreenButton, left + 2 * kButtonGap, y, &TestDealCardClientLayerBase::randomOnClicked);
  addButton(kSettleTitle, kNewYellowButton, left + 3 * kButtonGap, y, &TestDealCardClientLayerBase::settleOnClicked);
  label_ = pf::Text::create("", "", 30);
  label_->setTextColor(pf::Color4B(255, 255, 255, 255));
  label_->setPosition(screen.width / 2, y - 80);
  addChild(label_, 2);
  handNode_ = NodeBase::create<HandAndPairNode>();
  handNode_->setScale(screen.width / kDesignWidth * 0.9f);
  handNode_->setPosition(screen.width * 0.05f, y - 260);
  addChild(handNode_, 2);
  // The first deal is requested last, since resetData writes to the label and the hand node
  // created above. The call is virtual, so a subclass may ask elsewhere.
  randomOnClicked();
}

void TestDealCardClientLayerBase::addButton(const std::string& title, int type, float x, float y,
                                            void (TestDealCardClientLayerBase::*call)()) {
  auto button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return;
  button->setPosition(x, y);
  // The layer holds its buttons, so a shared pointer in the listener would form a cycle and keep
  // the layer alive.
  std::weak_ptr<TestDealCardClientLayerBase> weak =
      std::static_pointer_cast<TestDealCardClientLayerBase>(shared_from_this());
  button->setClickedListener([weak, call](VKButton&, bool) {
    if (auto self = weak.lock()) ((*self).*call)();
  });
  addChild(button, 2);
  buttons_.push_back(button);
}

// The position itself is not wrapped and may fall to zero or below; indexOf wraps it only when a
// model is picked.
void TestDealCardClientLayerBase::frontOnClicked() {
  --id_;
  randomOnClicked();
}

void TestDealCardClientLayerBase::nextOnClicked() {
  ++id_;
  randomOnClicked();
}

void TestDealCardClientLayerBase::randomOnClicked() { resetData(getData()); }

pf::Table TestDealCardClientLayerBase::getData() {
  const int index = indexOf(id_, static_cast<int>(allModel_.size()));
  // Without models there is nothing to draw: the window shows no tiles.
  if (index == 0) return pf::Table();
  const DealCardModelDataPtr& model = allModel_[static_cast<std::size_t>(index - 1)];
  return pf::Table{{"id", index}, {"name", model->getName()}, {"cards", manager()->getCardIdListWithModel(*model)}};
}

// Takes a record {id, name, cards}, drawn here or received from outside. Old tiles are dropped
// first, so a record without usable cards leaves nothing to score. A value that is not an object
// clears the label and the hand; card entries that are not integers are skipped.
void TestDealCardClientLayerBase::resetData(const pf::Table& record) {
  cardDataArr_.clear();
  if (!record.is_object()) {
    label_->setString("");
    handNode_->resetData({}, {});
    return;
  }
  if (auto cards = record.find("cards"); cards != record.end() && cards->is_array())
    for (const auto& id : *cards)
      if (id.is_number_integer()) cardDataArr_.push_back(CardData::create(id.get<int>()));
  // An answer may lack either; each shows as the text of what came, "nil" for nothing.
  const auto field = [&record](const char* key) { return valueText(record.value(key, pf::Table())); };
  label_->setString(field("name") + "_" + field("id"));
  handNode_->resetData(cardDataArr_, {});
}

// Scores the tiles on display without any melds. The dialog belongs to the layer as a child, and
// dialog_ only watches it, so getResultDialog gives null once the dialog is gone.
void TestDealCardClientLayerBase::settleOnClicked() {
  if (cardDataArr_.empty()) {
    toast(kNoTiles);
    return;
  }
  const std::string text = TestPointReport::report(family(), {}, cardDataArr_);
  printInfo("%s", text.c_str());
  auto made = NormalAlertLayer::create({{"title", ""},
                                        {"msg", text},
                                        {"alignment", "左对齐"},
                                        {"leftBtnTitle", ""},
                                        {"rightBtnTitle", ""},
                                        {"needCloseBtn", true}});
  if (!made) return;
  auto dialog = made.value();
  dialog->setAlertTarget(nullptr);
  dialog->setTarget(std::static_pointer_cast<TestDealCardClientLayerBase>(shared_from_this()));
  addChild(dialog, 100);
  dialog_ = dialog;
}

}  // namespace mj
