/*
 * Panels that list winning waits are filled with made-up data, and what they built is read back
 * from the node tree. The helpers work in a chain: waits() makes the data, panel() adds a hidden
 * node to the fixture's scene, showGroup() fills it, and entries() and sprite() sort the content
 * node's children into waits and plain pictures. The tests then compare texts, positions, sizes,
 * colours, visibility and touches, and read one pixel of a picture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "services/configs/DisplayConfig.h"
#include "table/seat/SeatWaitWinData.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatTingGroupNode.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// A variant's panel that counts its points in 倍.
class TimesTingGroupNode : public SeatTingGroupNode {
 public:
  std::string getPointUnit() const override { return "倍"; }
};

// One wait as read back from the panel. The position is that of the node holding the tile and
// labels, so differences between entries give the column and row steps.
struct Entry {
  std::shared_ptr<CardNode> card;
  std::vector<std::shared_ptr<pf::Label>> labels;
  pf::Vec2 position;
};

class SeatTingGroupNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/image/icon/", true);
    // The dialog atlas is loaded by every screen's controller.
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/texture/alert.plist");
  }
  // Called without a template argument it gives the plain panel. Since the node starts hidden, a
  // later isVisible() check shows that showGroup() itself made it visible.
  template <class Panel = SeatTingGroupNode>
  std::shared_ptr<Panel> panel() {
    auto node = SeatTingGroupNode::create<Panel>();
    node->setVisible(false);  // the seat layer adds it hidden
    scene_->addChild(node, 20);
    return node;
  }
  // Every wait gets the same points: {5, 2} becomes tile id 5 with 8 points and 2 copies, which
  // the panel writes as "8番" and "2张".
  static std::vector<SeatWaitWinDataPtr> waits(const std::vector<std::pair<int, int>>& idAndCount, int point = 8) {
    std::vector<SeatWaitWinDataPtr> out;
    for (auto [id, count] : idAndCount) out.push_back(std::make_shared<SeatWaitWinData>(id, point, count));
    return out;
  }
  // The entries of the panel in list order, with their tile and labels.
  static std::vector<Entry> entries(const SeatTingGroupNode& node) {
    std::vector<Entry> out;
    for (const auto& child : node.getContentNode()->getChildren()) {
      Entry entry;
      for (const auto& part : child->getChildren()) {
        if (auto card = std::dynamic_pointer_cast<CardNode>(part)) entry.card = card;
        if (auto label = std::dynamic_pointer_cast<pf::Label>(part)) entry.labels.push_back(label);
      }
      entry.position = child->getPosition();
      // Children without a tile, such as the icon and the header, are dropped here, so the list's
      // size is the number of waits shown.
      if (entry.card) out.push_back(entry);
    }
    return out;
  }
  static std::vector<std::string> texts(const Entry& entry) {
    std::vector<std::string> out;
    for (const auto& label : entry.labels) out.push_back(label->getString());
    return out;
  }
  // Counts just the content node's childless children, in child order; the tests rely on 0 being
  // the icon and 1 the header. at() throws if the panel has fewer.
  static pf::NodePtr sprite(const SeatTingGroupNode& node, std::size_t index) {
    std::vector<pf::NodePtr> sprites;
    for (const auto& child : node.getContentNode()->getChildren())
      if (child->getChildren().empty()) sprites.push_back(child);
    return sprites.at(index);
  }
};

TEST_F(SeatTingGroupNodeTest, EntriesShowTheUnseenCopiesAndThePointsOnlyWhenAsked) {
  struct Case {
    const char* what;
    bool points, single, times;
    // Expected label texts in child order, so the points must come before the copies.
    std::vector<std::string> first, second;
    bool iconShown;
    pf::Vec2 header;
  };
  const Case cases[] = {
      {"points", true, false, false, {"8番", "2张"}, {"8番", "0张"}, true, {20, 45}},
      {"no points", false, false, false, {"2张"}, {"0张"}, true, {20, 45}},
      {"single play", false, true, false, {"2张"}, {"0张"}, false, {20, 70}},
      {"points in a variant's unit", true, false, true, {"8倍", "2张"}, {"8倍", "0张"}, true, {20, 45}},
  };
  // Keyed by the points flag, so a later case overwrites an earlier one: the heights compared at
  // the end come from the single play case and the variant's unit case.
  std::map<bool, float> heightByPoints;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cast gives both branches of the conditional the same pointer type.
    auto node = c.times ? std::static_pointer_cast<SeatTingGroupNode>(panel<TimesTingGroupNode>()) : panel();
    node->showGroup(waits({{5, 2}, {27, 0}}), c.points, c.single);
    ASSERT_TRUE(node->isVisible());
    const auto shown = entries(*node);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(texts(shown[0]), c.first);
    EXPECT_EQ(texts(shown[1]), c.second);
    const auto icon = sprite(*node, 0), header = sprite(*node, 1);
    EXPECT_EQ(icon->isVisible(), c.iconShown);
    EXPECT_EQ(header->getPosition(), c.header);

    // Two entries side by side, the panel centred on its anchor.
    const pf::Size size = node->getContentNode()->getContentSize();
    const float entryWidth = shown[1].position.x - shown[0].position.x;
    // The icon's width is part of the sum even in single play, where the icon is hidden.
    EXPECT_NEAR(size.width, 2 * entryWidth + 50 + icon->getContentSize().width, 0.01);
    EXPECT_EQ(node->getContentNode()->getPosition(), (pf::Vec2{-size.width / 2, -size.height / 2}));
    EXPECT_EQ(node->getFrameNode()->getContentSize(), size);
    heightByPoints[c.points] = size.height;
    node->removeFromParent();
  }
  EXPECT_FLOAT_EQ(heightByPoints[true] - heightByPoints[false], 12) << "offset 5 against -7";
}

TEST_F(SeatTingGroupNodeTest, AWaitWithNoCopyLeftIsGreyed) {
  auto node = panel();
  node->showGroup(waits({{5, 2}, {27, 0}}), true, false);
  const auto shown = entries(*node);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0].card->isNumGray());
  EXPECT_TRUE(shown[1].card->isNumGray());
  // With points asked for, an entry has a points label and a copies label, and both must carry the
  // colour.
  for (const auto& label : shown[0].labels) EXPECT_EQ(label->getTextColor(), (pf::Color4B{255, 214, 80, 255}));
  for (const auto& label : shown[1].labels) EXPECT_EQ(label->getTextColor(), (pf::Color4B{200, 200, 200, 255}));
  EXPECT_EQ(shown[1].card->getCardData()->getId(), 27);
}

TEST_F(SeatTingGroupNodeTest, AnOpenPanelIsRefilledAndLongListsStartARowAbove) {
  auto node = panel();
  node->showGroup(waits({{5, 2}}), false, false);
  const float oneRow = node->getContentNode()->getContentSize().height;
  std::vector<std::pair<int, int>> many;
  for (int id = 1; id <= 15; ++id) many.push_back({id, 1});
  // Shown again without hiding first. A count of 15 below, not 16, proves that the earlier entry
  // was cleared.
  node->showGroup(waits(many), false, false);
  EXPECT_TRUE(node->isVisible());
  const auto shown = entries(*node);
  ASSERT_EQ(shown.size(), 15u);
  // A row holds 13 entries, so index 13 sits in the first column again.
  EXPECT_EQ(shown[13].position.x, shown[0].position.x) << "the 14th starts the second row";
  EXPECT_GT(shown[13].position.y, shown[12].position.y) << "above the first";
  // Rows lie an entry's height plus 2 apart, yet the content grows by the entry's height alone.
  const float entryHeight = shown[13].position.y - shown[0].position.y - 2;
  EXPECT_NEAR(node->getContentNode()->getContentSize().height, oneRow + entryHeight, 0.01);
  node->hideGroup();
  EXPECT_FALSE(node->isVisible());
  // The qualified call asks the base class directly, so its own answer is checked besides the
  // panel's.
  EXPECT_FALSE(node->pf::Node::isVisible());
}

TEST_F(SeatTingGroupNodeTest, ATouchOutsideClosesThePanelAndReachesWhatLiesBelow) {
  // What lies below: a tile row that hears every touch that is left to it.
  auto below = pf::Node::create();
  scene_->addChild(below, 0);
  int belowTouches = 0;
  auto listener = pf::EventListenerTouchOneByOne::create();
  // Swallowing and returning true make this node claim what it hears; the count thus rises just
  // for touches the panel above let through.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [&](const pf::Touch&) {
    ++belowTouches;
    return true;
  };
  touches().addEventListenerWithSceneGraphPriority(listener, below.get());

  auto node = panel();
  // Must stay clear of the panel once it is open, or the last tap would count as one inside.
  const pf::Vec2 outside{100, 100};
  tap(outside);
  EXPECT_EQ(belowTouches, 1) << "a hidden panel takes no touch";

  node->showGroup(waits({{5, 2}, {6, 1}}), true, false);
  // Taken after showGroup(), because the content's size and position depend on the entries.
  const pf::Vec2 inside = node->getContentNode()->convertToWorldSpace(pf::Vec2{10, 10});
  tap(inside);
  EXPECT_EQ(belowTouches, 1) << "a touch inside is the panel's";
  EXPECT_TRUE(node->isVisible());
  tap(outside);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(belowTouches, 2) << "the touch that closed it still reaches the tile beneath";
}

TEST_F(SeatTingGroupNodeTest, Screenshot) {
  scene_->addChild(pf::LayerColor::create(pf::Color4B{30, 100, 60, 255}), -1);
  auto node = panel();
  node->showGroup(waits({{5, 2}, {8, 3}, {27, 0}}), true, false);
  const pf::Image shot = testsupport::screenshot("ting_group_panel");
  ASSERT_EQ(shot.width(), 1138);
  // The panel's dark background stands below the centre of the table.
  const pf::Vec2 at = node->getContentNode()->convertToWorldSpace(pf::Vec2{12, 12});
  // Scene y runs up and picture rows run down, so y 100 is read from row 540 of 640.
  const auto p = shot.pixel(static_cast<int>(at.x), 640 - static_cast<int>(at.y));
  EXPECT_LT(p.r + p.g + p.b, 3 * 90) << "not the cloth";
  EXPECT_LT(node->convertToWorldSpace(pf::Vec2{}).y, displayTable.cy);
}

}  // namespace
}  // namespace mj
