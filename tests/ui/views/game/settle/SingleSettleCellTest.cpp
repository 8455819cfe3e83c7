/*
 * Checks the single-row settlement card: its bean count must run to its end and stop on exactly
 * the change in the row, and the clear-out flag must exist only when the row says so. The card is
 * made by class name, put into the running scene and stepped until it stops counting.
 */
#include "ui/views/game/settle/SingleSettleCell.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace mj {
namespace {

class SingleSettleCellTest : public testsupport::SettleFixture {
 protected:
  void SetUp() override {
    SettleFixture::SetUp();
    KitAtlas::addPlist("texture/table_settle.plist");
  }
  // The win status follows the sign of the beans, so -3000 gives -1 and 0 gives 0. The result is
  // null if the class name makes some other kind of card.
  static std::shared_ptr<SingleSettleCell> cell(long long beans, bool cleared) {
    auto made = SettleCell::createWithName(
        SingleSettleCell::kClassName,
        SeatLocalSettlePlayerData::create(
            {{"uid", 7}, {"winStatus", beans > 0 ? 1 : beans < 0 ? -1 : 0}, {"deltaGold", beans}, {"beClear", cleared}}),
        1);
    return std::dynamic_pointer_cast<SingleSettleCell>(made);
  }
};

TEST_F(SingleSettleCellTest, TheBeanCountEndsOnTheChangeBehindTheBeanIconAndTheFlagFollowsTheClearOut) {
  struct Case {
    long long beans;
    bool cleared;
    const char* digits;
  };
  // The count ends within its frames for any 64-bit change, the extremes included.
  constexpr long long kMost = std::numeric_limits<long long>::max();
  // The smallest value has no positive counterpart in 64 bits, so a count that simply negated it
  // would overflow.
  constexpr long long kLeast = std::numeric_limits<long long>::min();
  for (const Case c : {Case{0, false, "#fonts_yellow_"}, Case{-3000, true, "#fonts_blue_"}, Case{4500, false, "#fonts_yellow_"},
                       Case{kMost, false, "#fonts_yellow_"}, Case{kLeast, true, "#fonts_blue_"}}) {
    SCOPED_TRACE(c.beans);
    auto row = cell(c.beans, c.cleared);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getGoldLabel(), nullptr);
    EXPECT_EQ(row->getClearFlag() != nullptr, c.cleared);
    // The count moves on with the frames, so the card has to be in the running scene before it
    // starts.
    pf::Director::getInstance().getRunningScene()->addChild(row);
    row->playGoldAnim();
    // At most 60 steps of 1/30, two seconds in all, so a count that never stops fails the next
    // check instead of hanging.
    for (int tick = 0; tick < 60 && row->getIsCounting(); ++tick) step(1.0f / 30);
    EXPECT_FALSE(row->getIsCounting());
    // A label without text becomes an empty string, which then fails the searches below.
    const std::string text = row->getGoldLabel()->getString().value_or("");
    EXPECT_NE(text.find("icon_middle_jindou.png"), std::string::npos) << text;
    EXPECT_NE(text.find(c.digits), std::string::npos) << text;
    EXPECT_EQ(text, SettleCountCell::countText(c.beans, c.beans, row->getGoldIconName())) << "ends on the change";
  }
  EXPECT_EQ(cell(1, false)->getGoldFontName(), "jind");
}

}  // namespace
}  // namespace mj
