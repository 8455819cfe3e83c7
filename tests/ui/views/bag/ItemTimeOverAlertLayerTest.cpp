// The expiry notice: its strip of items and the expired mark.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/bag/ItemTimeOverAlertLayer.h"

namespace mj::fixture {
namespace {

// The notices open on the alert layer of the running bag screen, so each case logs in and enters
// the bag before it calls alerts(), which reads the bag controller without a null check.
class ItemTimeOverAlertLayerTest : public BagScreenFixture {
 protected:
  // Turns id and days pairs into the item rows a notice takes, in the same order; the days travel
  // as "count", so {3001, 2} becomes id 3001 with count 2.
  static pf::Table lines(const std::vector<std::pair<int, long long>>& items) {
    pf::Table out = pf::Table::array();
    for (const auto& [id, days] : items) out.push_back({{"id", id}, {"count", days}});
    return out;
  }
};

// Up to four cells stand centred in the strip; five make it scroll, starting at the first.
TEST_F(ItemTimeOverAlertLayerTest, FourItemsStandCentredFiveScrollFromTheFirst) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    std::vector<std::pair<int, long long>> items;
    float firstX;
    float contentWidth;
  };
  const float strip = ItemTimeOverAlertLayer::kStripWidth, cell = ItemTimeOverAlertLayer::kCellWidth;
  // A centred row starts at half the room its cells leave, (strip - n * cell) / 2. With five cells
  // the start is 0 and the content grows from the strip's width to 5 * cell.
  const std::vector<Case> cases = {
      {{{3001, 2}}, (strip - cell) / 2, strip},
      {{{3001, 2}, {3002, 1}, {3101, 3}, {3406, 0}}, (strip - 4 * cell) / 2, strip},
      {{{3001, 2}, {3002, 1}, {3101, 3}, {3406, 0}, {3201, 1}}, 0, 5 * cell},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.size());
    auto notice = std::dynamic_pointer_cast<ItemTimeOverAlertLayer>(ItemAlertOpeners(alerts()).showItemTimeOver(lines(c.items)));
    ASSERT_NE(notice, nullptr);
    frames(0.3);
    // Must hold before the first cell is read below, since an empty list has no element 0.
    ASSERT_EQ(notice->getItemCells().size(), c.items.size());
    EXPECT_FLOAT_EQ(notice->getItemCells()[0]->getPositionX(), c.firstX);
    EXPECT_FLOAT_EQ(notice->getItemStrip()->getInnerContainerSize().width, c.contentWidth);
    EXPECT_FLOAT_EQ(notice->getItemStrip()->getInnerContainerPosition().x, 0);
    EXPECT_EQ(notice->getId(), AlertId::kItemTimeOver);
    if (c.items.size() == 5) {
      testsupport::screenshot("bag_item_time_over");
      EXPECT_EQ(missingArt(*notice), std::vector<std::string>{});
    }
    // Puts this notice away before the next case opens its own on the same layer.
    notice->hide(false);
    frames(0.1);
  }
}

TEST_F(ItemTimeOverAlertLayerTest, AnItemAtZeroDaysShowsTheExpiredMarkInRed) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto notice = std::dynamic_pointer_cast<ItemTimeOverAlertLayer>(
      ItemAlertOpeners(alerts()).showItemTimeShow(lines({{3001, 0}, {3002, 2}})));
  ASSERT_NE(notice, nullptr);
  std::vector<std::pair<std::string, pf::Color3B>> counts;
  // Finds the icon among each cell's direct children by its type. Texts and colours are gathered
  // in cell order, so counts[0] belongs to 3001 with 0 days and counts[1] to 3002 with 2.
  for (const auto& cell : notice->getItemCells()) {
    for (const auto& child : cell->getChildren()) {
      if (auto icon = std::dynamic_pointer_cast<ItemNode>(child)) {
        counts.push_back({icon->getCountLabel()->getString().value_or(""), icon->getCountLabel()->getDefaults().fontColor});
      }
    }
  }
  ASSERT_EQ(counts.size(), 2u);
  // The expected text comes from the same formatter, so a change of wording there does not break
  // this check.
  EXPECT_EQ(counts[0].first, ItemNode::getCountStr(0, true, false));
  EXPECT_EQ(counts[0].second, pf::Color3B(255, 0, 0));
  EXPECT_EQ(counts[1].first, ItemNode::getCountStr(2, true, false));
  EXPECT_NE(counts[1].second, pf::Color3B(255, 0, 0));
  // Both buttons of the row, 155 points either side of the centre.
  EXPECT_FLOAT_EQ(notice->getLeftButton()->getPositionX(), ItemTimeOverAlertLayer::kWidth / 2 - 155);
  EXPECT_FLOAT_EQ(notice->getRightButton()->getPositionX(), ItemTimeOverAlertLayer::kWidth / 2 + 155);
}

}  // namespace
}  // namespace mj::fixture
