// The private settlement card: the gold change counted in its own colour to exactly the change,
// the heart change on the extra panel, and none of the online card's title, bonus or flag.
#include "ui/views/private/table/PrivateSettleCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "table/seat/SeatLocalSettleData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/private/table/PrivateTableViewFixture.h"
#include "platform/base/Random.h"

namespace testprivatetable {
namespace {

class PrivateSettleCellTest : public PrivateTableViewFixture {
 protected:
  // The gold digits are drawn from the yellow and blue font atlases, so these are loaded before a
  // test builds a card.
  void SetUp() override {
    PrivateTableViewFixture::SetUp();
    for (const char* atlas : {"texture/table_settle.plist", "texture/fonts_yellow.plist", "texture/fonts_blue.plist"})
      mj::KitAtlas::addPlist(atlas);
  }
  void TearDown() override {
    // The random source is global. Without this reset, the fixed jitter of one test would carry
    // over into the next.
    pf::setRandom(nullptr);
    PrivateTableViewFixture::TearDown();
  }
  // A friend-room row: the win status from the sign of the change, no wins.
  static mj::SeatLocalSettlePlayerDataPtr privateRow(int uid, long long deltaGold, std::optional<long long> hearts) {
    // The win status follows the sign alone: 900 gives 1, -300 gives -1 and 0 gives 0. The hearts
    // are set apart from the table because no value and 0 mean different things to the card.
    pf::Table fields{{"uid", uid},
                     {"nickname", "牌友" + std::to_string(uid)},
                     {"deltaGold", deltaGold},
                     {"winStatus", deltaGold > 0 ? 1 : deltaGold < 0 ? -1 : 0},
                     {"currentWins", 0}};
    auto row = mj::SeatLocalSettlePlayerData::create(fields);
    row->setDeltaHeart(hearts);
    return row;
  }
  // The factory picks the card by class name and returns the base type, so the cast gives null if
  // the name produced another kind of card. The card joins the scene so that step can drive its
  // count.
  std::shared_ptr<mj::PrivateSettleCell> cell(long long deltaGold, std::optional<long long> hearts = std::nullopt) {
    auto made = mj::SettleCell::createWithName(mj::PrivateSettleCell::kClassName, privateRow(7, deltaGold, hearts), 1);
    scene_->addChild(made);
    return std::dynamic_pointer_cast<mj::PrivateSettleCell>(made);
  }
  static std::vector<std::string> images(const std::string& markup, const std::string& prefix) {
    return testsupport::imageNames(markup, prefix);
  }
  // Joins the one-character digit names and skips the sign, so {"jianhao", "3", "0", "0"} gives
  // 300. The sign is lost, hence the comparison with the absolute change; a text without digits
  // gives 0.
  static long long value(const std::vector<std::string>& names) {
    std::string digits;
    for (const auto& n : names) {
      // The cast is needed because isdigit is undefined for a negative char.
      if (n.size() == 1 && std::isdigit(static_cast<unsigned char>(n[0]))) digits += n;
    }
    return digits.empty() ? 0 : std::stoll(digits);
  }
};

TEST_F(PrivateSettleCellTest, TheCountEndsExactlyOnTheChangeInItsColour) {
  struct Case {
    long long change;
    int jitter;
    const char* prefix;
    // The image names expected when the count has ended. A change of 0 takes the plus sign and the
    // yellow digits, and -300 must end alike under a jitter of 100 and of -100.
    std::vector<std::string> last;
  } cases[] = {
      {0, 0, "#fonts_yellow_", {"jiahao", "0"}},
      {-300, 100, "#fonts_blue_", {"jianhao", "3", "0", "0"}},
      {-300, -100, "#fonts_blue_", {"jianhao", "3", "0", "0"}},
      {900, 100, "#fonts_yellow_", {"jiahao", "9", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.change) + " jitter " + std::to_string(c.jitter));
    // Set before the card exists, so random draws during its count get the fixed value.
    pf::setRandom(std::make_shared<testsupport::FixedJitter>(c.jitter));
    auto row = cell(c.change);
    ASSERT_TRUE(row && row->getDeltaGoldLabel());
    EXPECT_EQ(row->getDeltaGoldLabel()->getParent(), row->getSettleResultBg().get());
    EXPECT_FALSE(row->getDeltaGoldLabel()->getString().value_or("").size()) << "empty until the count runs";
    row->playGoldAnim();
    std::vector<std::string> shown;
    // At most 40 steps of a thirtieth of a second, about 1.3 s, so a count that never ends fails
    // the check below instead of looping for good. The text is stored after the step, so the last
    // entry is the final one.
    for (int tick = 0; tick < 40 && row->getIsCounting(); ++tick) {
      step(1.0f / 30);
      shown.push_back(row->getDeltaGoldLabel()->getString().value_or(""));
    }
    ASSERT_FALSE(row->getIsCounting());
    if (c.change == 0) {
      EXPECT_EQ(shown.size(), 1u) << "nothing to count: the first step ends it";
    }
    // The prefix checks the colour too: digits from the other font would not be found under it.
    EXPECT_EQ(images(shown.back(), c.prefix), c.last);
    for (const auto& text : shown) {
      EXPECT_EQ(text.find("<img src='res/image/icon/icon_middle_gold.png' scale='0.92'/>"), 0u) << text;
      EXPECT_LE(value(images(text, c.prefix)), std::llabs(c.change)) << "never past the change: " << text;
    }
  }
}

TEST_F(PrivateSettleCellTest, TheHeartLineShowsTheChangeInItsColour) {
  // No value means no label at all, while 0 gives a label with empty text in the colour of a loss.
  // Large amounts are shortened: 150000000 is one 亿 (100000000) plus five 千万 (50000000).
  struct Case {
    std::optional<long long> hearts;
    bool label;
    std::string text;
    pf::Color3B colour;
  } cases[] = {
      {std::nullopt, false, "", {}},
      {0, true, "", {173, 212, 230}},
      {-2, true, "<img src='res/image/icon/icon_middle_heart.png' scale=0.5 /> -2", {173, 212, 230}},
      {3, true, "<img src='res/image/icon/icon_middle_heart.png' scale=0.5 /> +3", {254, 247, 63}},
      {150000000, true, "<img src='res/image/icon/icon_middle_heart.png' scale=0.5 /> +1亿5千万", {254, 247, 63}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts.value_or(-999));
    // The gold change is a loss in all the cases, so the bright colour for 3 hearts shows that the
    // line follows its own sign and not the gold's.
    auto row = cell(-100, c.hearts);
    ASSERT_EQ(row->getDeltaHeartLabel() != nullptr, c.label);
    // Without a label there is nothing further to compare, and the reads below would go through
    // null.
    if (!c.label) continue;
    const auto& label = row->getDeltaHeartLabel();
    EXPECT_EQ(label->getParent(), row->getOtherAddPanel().get());
    EXPECT_EQ(label->getString().value_or(""), c.text);
    EXPECT_EQ(label->getDefaults().fontColor, c.colour);
  }
}

TEST_F(PrivateSettleCellTest, FourCardsOnTheSettlementScreen) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  // The changes cancel out, 900 - 300 - 600 + 0 = 0, which the sum at the end relies on to show
  // that the cards carry these rows.
  mj::SeatLocalSettleData::RowArr rows = {privateRow(kOwnUid, 900, -2), privateRow(201, -300, -2),
                                          privateRow(202, -600, -2), privateRow(203, 0, -2)};
  rows[0]->setNickname("<b>小明</b>");
  auto screen = mj::SettleLayer::create(pf::Table{{"settleCellName", mj::PrivateSettleCell::kClassName}},
                                        std::make_shared<mj::SeatLocalSettleData>(-1, nullptr, 1, rows));
  scene_->addChild(screen);
  // Long enough for the four counts to finish; the visit below requires that no card is still
  // counting.
  step(4);
  const pf::Image shot = testsupport::screenshot("private_settle_four_cards");
  EXPECT_EQ(shot.width(), 1138);
  std::size_t cells = 0;
  long long sum = 0;
  // A std::function, because the lambda calls itself by name to walk the whole tree; the cards may
  // sit at any depth below the screen.
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto row = std::dynamic_pointer_cast<mj::PrivateSettleCell>(child)) {
        ++cells;
        EXPECT_FALSE(row->getIsCounting());
        EXPECT_EQ(row->getClearFlag(), nullptr) << "no cleared-out mark on a private card";
        // A fatal check only leaves the current call of visit, and it needs a function returning
        // void. The callers further up go on with their own children.
        ASSERT_TRUE(row->getDeltaHeartLabel());
        sum += row->getData()->getDeltaGold();
      }
      visit(*child);
    }
  };
  visit(*screen);
  EXPECT_EQ(cells, 4u);
  EXPECT_EQ(sum, 0);
}

}  // namespace
}  // namespace testprivatetable
