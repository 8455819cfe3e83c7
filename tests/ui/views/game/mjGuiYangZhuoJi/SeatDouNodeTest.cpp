/*
 * Checks how the node turns a seat's kongs into rows, one for each kind present, with the number
 * of that kind in a label. Both tests hand kongs to setDou and read the outcome back from the
 * child nodes through drawnOf, so they rely on the child order and on the label being named
 * "count".
 */
#include "ui/views/game/mjGuiYangZhuoJi/SeatDouNode.h"

#include <gtest/gtest.h>

#include "platform/render/Label.h"

namespace mj {
namespace {

// Row centres from the bottom and the counts, in kind order.
struct Drawn {
  float height = 0;
  std::vector<float> rowsY;
  std::vector<std::string> counts;
};

// A row without a "count" label gives an empty string, so it fails the comparison instead of
// crashing. An index loop that starts at 1 also copes with a node that has no children.
Drawn drawnOf(const SeatDouNode& node) {
  Drawn drawn{node.getContentSize().height, {}, {}};
  const auto& children = node.getInnerNode()->getChildren();
  for (std::size_t i = 1; i < children.size(); ++i) {  // the background comes first
    drawn.rowsY.push_back(children[i]->getPositionY());
    auto label = std::dynamic_pointer_cast<pf::Label>(children[i]->getChildByName("count"));
    drawn.counts.push_back(label ? label->getString() : "");
  }
  return drawn;
}

TEST(SeatDouNodeTest, RowsFollowTheKindsOfKong) {
  struct Case {
    const char* name;
    PairDataArr kongs;
    float height;
    std::vector<float> rowsY;
    std::vector<std::string> counts;
  };
  // Kongs of one kind share a row. The height is 30 for one row plus 28 for each further one:
  // three kinds give 30 + 2 * 28 = 86, with centres at 71, 43 and 15.
  const Case cases[] = {
      {"two concealed", {PairData::createAnGang(3), PairData::createAnGang(5)}, 30, {15}, {"2"}},
      {"concealed, added, claimed",
       {PairData::createChowGang(4), PairData::createMingGang(6), PairData::createAnGang(21)},
       86, {71, 43, 15}, {"1", "1", "1"}},
      {"added and claimed", {PairData::createMingGang(6), PairData::createChowGang(4)}, 58, {43, 15}, {"1", "1"}},
  };
  for (const Case& c : cases) {
    auto node = SeatDouNode::create();
    node->setDou(c.kongs);
    const Drawn drawn = drawnOf(*node);
    EXPECT_FLOAT_EQ(drawn.height, c.height) << c.name;
    EXPECT_EQ(drawn.rowsY, c.rowsY) << c.name;
    EXPECT_EQ(drawn.counts, c.counts) << c.name;
  }
}

TEST(SeatDouNodeTest, AKongLostToARobbingWinKeepsTheRowsAndClearEmptiesThem) {
  auto node = SeatDouNode::create();
  node->setDou({PairData::createMingGang(6), PairData::createChowGang(4)});
  node->setDou({PairData::createChowGang(4)});  // the added kong was robbed
  EXPECT_EQ(node->getShowDouNum(), 2);
  EXPECT_EQ(drawnOf(*node).rowsY.size(), 2u);
  node->clear();
  EXPECT_EQ(node->getShowDouNum(), 0);
  EXPECT_EQ(node->getInnerNode()->getChildrenCount(), 0u);
  EXPECT_FALSE(node->isVisible());
  // The argument counts from 0 and the image number from 1, so 2 gives dou3.
  EXPECT_EQ(SeatDouNode::getFrameName(2), "#anims_mendou_dou3.png");
}

}  // namespace
}  // namespace mj
