/*
 * Turns a seat's state into a strip of text lines and tappable items, and passes taps on to a
 * target. The state is first copied into a Facts value, and the formatting functions and builders
 * take it only from there, so the texts can be produced without a node. Creation sizes the node
 * before it hands over the data, because that starts the build and the build derives its positions
 * from the size. Action titles double as keys: the same strings are listed, coloured and later
 * matched to choose the target's method.
 */
#include "devtools/TestPlayerCardsNode.h"

#include "platform/base/Json.h"
#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "services/utils/Log.h"
#include "ui/uikit/ButtonHelper.h"
#include "devtools/TestPlayerCardsNodeTargets.h"

namespace mj {

namespace {
constexpr float kLeft = 20;
constexpr float kCardGap = 5;
constexpr float kActionGap = 10;
const pf::Color4B kWhite(255, 255, 255, 255);
const pf::Color4B kRed(255, 0, 0, 255);

pf::Color4B suitColour(const CardData& card) {
  switch (card.getType()) {
    case kWanType: return kRed;
    case kSuoType: return pf::Color4B(0, 160, 0, 255);
    case kTongType: return pf::Color4B(0, 0, 255, 255);
    default: return pf::Color4B(0, 0, 0, 255);
  }
}

std::string tag(bool on, const char* yes, const char* no) { return std::string("[") + (on ? yes : no) + "]"; }

VKButtonPtr textItem(const std::string& title, float size, const std::optional<pf::Color4B>& colour,
                     const std::string& font = "") {
  auto label = pf::Text::create(title, font, size);
  // Without a colour the label keeps its default, which is how the hand looks while the seat may
  // not discard.
  if (colour) label->setTextColor(*colour);
  return ButtonHelper::createScaleButton(label, 1.1f);
}

// Lays items out side by side, `gap` apart, centred on the row's origin.
void layRow(const pf::NodePtr& row, const std::vector<VKButtonPtr>& items, float gap) {
  // Widths 20, 30 and 20 with a gap of 5 make 80, so x starts at -40 and the centres fall at -30,
  // 0 and 30. The empty check matters because size() - 1 is unsigned and would wrap round to a
  // huge gap count.
  float width = 0;
  for (const auto& item : items) width += item->getContentSize().width;
  width += gap * (items.empty() ? 0 : static_cast<float>(items.size() - 1));
  float x = -width / 2;
  for (const auto& item : items) {
    const float w = item->getContentSize().width;
    item->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    item->setPosition(x + w / 2, 0);
    row->addChild(item);
    x += w + gap;
  }
}
}  // namespace

TestPlayerCardsNode::Facts TestPlayerCardsNode::factsOf(SeatPlayerCardsData& seat) {
  Facts facts;
  facts.uid = seat.getUid();
  facts.ready = seat.getReady();
  facts.ting = seat.getTing();
  facts.host = seat.getHost();
  facts.doubles = seat.getDouble();
  facts.hand = seat.getUIHandCardDataArr();
  facts.melds = seat.getPairDataArr();
  // Entries that are null or carry no card are dropped here, so discardLine can dereference every
  // element of discards.
  for (const auto& out : seat.getShowOutDataArr())
    if (out && out->getCardData()) facts.discards.push_back(out->getCardData());
  // This flag says whether the seat may discard now; the similarly named discards list holds the
  // tiles already out.
  facts.discard = seat.getEnableDiscard();
  facts.chow = seat.getEnableChow();
  facts.peng = seat.getEnablePeng();
  facts.gang = seat.getEnableGang();
  facts.tingOffer = seat.getEnableTing();
  facts.doubleOffer = seat.getEnableDouble();
  facts.win = seat.getEnableWin();
  return facts;
}

std::string TestPlayerCardsNode::flagLine(const Facts& facts) {
  // A ready seat with uid 7 and nothing else set reads "标记 [UID:7][已准备][未听][未托管][已加倍0次]".
  return "标记 [UID:" + std::to_string(facts.uid) + "]" + tag(facts.ready, "已准备", "未准备") +
         tag(facts.ting, "已听", "未听") + tag(facts.host, "已托管", "未托管") + "[已加倍" +
         std::to_string(facts.doubles) + "次]";
}

std::string TestPlayerCardsNode::meldLine(const Facts& facts) {
  pf::Table list = pf::Table::array();
  for (const auto& meld : facts.melds) list.push_back(meld->tostring());
  return "上牌 " + pf::dumpJson(list);
}

std::string TestPlayerCardsNode::discardLine(const Facts& facts) {
  pf::Table list = pf::Table::array();
  for (const auto& card : facts.discards) list.push_back(card->getName());
  return "出牌 " + pf::dumpJson(list);
}

std::vector<std::string> TestPlayerCardsNode::actionTitles(const Facts& facts) {
  // Chow and win together give 吃, 胡, 弃; with no claim open the list is empty and has no pass
  // either. buildActions and actionClicked compare these exact strings, so a changed title must
  // change there too.
  std::vector<std::string> titles;
  if (facts.chow) titles.push_back("吃");
  if (facts.peng) titles.push_back("碰");
  if (facts.gang) titles.push_back("杠");
  if (facts.tingOffer) titles.push_back("听");
  if (facts.doubleOffer) titles.push_back("加倍");
  if (facts.win) titles.push_back("胡");
  if (!titles.empty()) titles.push_back("弃");
  return titles;
}

TestPlayerCardsNodePtr TestPlayerCardsNode::create(SeatPlayerCardsDataPtr data) {
  auto node = LayerBase::create<TestPlayerCardsNode>();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The size has to be set before setData, since build places everything relative to it. Without
  // data the node stays empty until a later setData.
  node->setContentSize(pf::Size(screen.width, screen.height / 5));
  node->setData(std::move(data));
  return node;
}

void TestPlayerCardsNode::setData(SeatPlayerCardsDataPtr data) {
  // Null leaves the current data and display as they are.
  if (!data) return;
  data_ = std::move(data);
  build(factsOf(*data_));
}

std::shared_ptr<TestPlayerCardsNode> TestPlayerCardsNode::setTarget(const ViewTargetPtr& target) {
  NodeBase::setTarget(target);
  return std::static_pointer_cast<TestPlayerCardsNode>(shared_from_this());
}

void TestPlayerCardsNode::hideAction() {
  // The menu exists only once data has been built, so a call before that does nothing.
  if (actionMenu_) actionMenu_->setVisible(false);
}

void TestPlayerCardsNode::addLine(const std::string& text, float y, const pf::Color4B& color) {
  auto line = pf::Text::create(text, "", kFontSize);
  line->setTextColor(color);
  line->setAnchorPoint(pf::Vec2(0, 0.5f));
  line->setPosition(kLeft, y);
  addChild(line, 1);
  lines_.push_back(line);
}

void TestPlayerCardsNode::build(const Facts& facts) {
  // On a screen 750 high the strip is 150 and the middle 75: flags at 105, melds at 75, tiles at
  // 65, discards at 15 and actions at 130. The order of the addLine calls is also the order in
  // lines_: flags, melds, discards.
  const float middle = getContentSize().height / 2;
  addLine(flagLine(facts), middle + 30, kWhite);
  addLine(meldLine(facts), middle, kWhite);
  buildCards(facts);
  addLine(discardLine(facts), middle - 60, kWhite);
  buildActions(facts);
}

void TestPlayerCardsNode::buildCards(const Facts& facts) {
  std::weak_ptr<TestPlayerCardsNode> weak = std::static_pointer_cast<TestPlayerCardsNode>(shared_from_this());
  cardItems_.clear();
  for (const CardDataPtr& card : facts.hand) {
    auto colour = facts.discard ? std::optional<pf::Color4B>(suitColour(*card)) : std::nullopt;
    auto item = textItem(card->getName(), kCardFontSize, colour, "Arial");
    item->setEnabled(facts.discard);
    // The node owns its items, so the listener holds it weakly to avoid an ownership cycle. The
    // card pointer is captured by value, as facts is gone by the time of a tap, and it tells apart
    // two tiles of the same name.
    item->setClickedListener([weak, card](VKButton&, bool) {
      if (auto self = weak.lock()) self->cardClicked(card);
    });
    cardItems_.push_back(item);
  }
  cardMenu_ = pf::Node::create();
  cardMenu_->setPosition(getContentSize().width / 2, getContentSize().height / 2 - 10);
  layRow(cardMenu_, cardItems_, kCardGap);
  addChild(cardMenu_, 2);
}

void TestPlayerCardsNode::buildActions(const Facts& facts) {
  std::weak_ptr<TestPlayerCardsNode> weak = std::static_pointer_cast<TestPlayerCardsNode>(shared_from_this());
  actionItems_.clear();
  for (const std::string& title : actionTitles(facts)) {
    const bool red = title == "加倍" || title == "胡";
    auto item = textItem(title, kFontSize + 10, red ? std::optional<pf::Color4B>(kRed) : std::nullopt);
    item->setClickedListener([weak, title](VKButton&, bool) {
      if (auto self = weak.lock()) self->actionClicked(title);
    });
    actionItems_.push_back(item);
  }
  actionMenu_ = pf::Node::create();
  actionMenu_->setPosition(getContentSize().width - 300, getContentSize().height - 20);
  layRow(actionMenu_, actionItems_, kActionGap);
  addChild(actionMenu_, 2);
}

void TestPlayerCardsNode::cardClicked(const CardDataPtr& card) {
  printInfo("%s", card->getName().c_str());
  if (auto target = target_.as<TestPlayerCardsNodeCardTarget>()) target->testPlayerCardsNodeDidClickedCard(*this, card);
}

void TestPlayerCardsNode::actionClicked(const std::string& title) {
  printInfo("%s", title.c_str());
  // Each title is matched to its own target interface, and a target lacking that interface gets no
  // call. The last branch tests no title: 弃 arrives there, and so would any new title without a
  // branch of its own, which would then be reported as a pass.
  if (title == "吃") {
    if (auto t = target_.as<TestPlayerCardsNodeChowTarget>()) t->testPlayerCardsNodeDidClickedChow(*this);
  } else if (title == "碰") {
    if (auto t = target_.as<TestPlayerCardsNodePengTarget>()) t->testPlayerCardsNodeDidClickedPeng(*this);
  } else if (title == "杠") {
    if (auto t = target_.as<TestPlayerCardsNodeGangTarget>()) t->testPlayerCardsNodeDidClickedGang(*this);
  } else if (title == "听") {
    if (auto t = target_.as<TestPlayerCardsNodeTingTarget>()) t->testPlayerCardsNodeDidClickedTing(*this);
  } else if (title == "加倍") {
    if (auto t = target_.as<TestPlayerCardsNodeDoubleTarget>()) t->testPlayerCardsNodeDidClickedDouble(*this);
  } else if (title == "胡") {
    if (auto t = target_.as<TestPlayerCardsNodeHuTarget>()) t->testPlayerCardsNodeDidClickedHu(*this);
  } else if (auto t = target_.as<TestPlayerCardsNodePassTarget>()) {
    t->testPlayerCardsNodeDidClickedPass(*this);
  }
}

}  // namespace mj
