/*
 * Checks the package pages of the activity centre without opening the centre: each page is created
 * through the view registry by its page name and put straight on the running scene. Most data
 * comes from the package manager, so the expected goods and ids are read from the same records the
 * pages get. Order results arrive as messages, purchases are caught by a recording pay manager,
 * and showings are read from the statistics queue. Tests that loop over cases remove each page
 * before the next one, so that pages don't pile up on the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/configs/VKEventKeyConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityPackageLayer.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/GiftItemCell.h"
#include "support/RecordingPays.h"

namespace mj::fixture {
namespace {

using testsupport::RecordingPays;

// Logs nothing in by itself: each test calls logInOnPlainScreen first, since the pages and
// managers are used on a running scene.
class RechargePackPageTest : public ActivityScreenFixture {
 protected:
  // Returns nullptr when the registry gives no view or one of another type, which callers must
  // check. The page is run for 0.2 seconds before it is handed over.
  std::shared_ptr<ActivityPackageLayer> openPage(const pf::Table& data) {
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", data}};
    auto page = std::dynamic_pointer_cast<ActivityPackageLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ActivityPackageLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 100);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
  static PackageManager& packages() { return *gMgr().getPackageManager(); }
};

// Only items marked isGift get a cell, so gold with bought gives one cell and bought alone gives
// none. The caption depends on those cells too: without them it is absent, even when the record
// has a gift text.
TEST_F(RechargePackPageTest, TheCaptionIsTheGiftTextOrTheDefaultAndNoGiftsShowNone) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const pf::Table gold = {{"id", 101}, {"count", 30000}, {"isGift", true}};
  const pf::Table bought = {{"id", 201}, {"count", 30}};
  struct Case {
    const char* what;
    pf::Table items;
    std::string giftText;
    // Empty means that there must be no caption label at all, which is not the same as a label
    // with an empty text.
    std::optional<std::string> caption;
    std::size_t cells;
  };
  const Case cases[] = {
      {"own text", pf::Table::array({gold, bought}), "礼包包含以下物品：", "礼包包含以下物品：", 1},
      {"empty text", pf::Table::array({gold}), "", ActivityPackageLayer::kDefaultGiftText, 1},
      {"no gift items", pf::Table::array({bought}), "礼包包含以下物品：", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = openPage({{"id", 9901}, {"name", "测试礼包"}, {"rmb", 6}, {"items", c.items},
                          {"packageDesc", "充值6元"}, {"packageGiftDesc", c.giftText}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCaption() ? std::optional<std::string>(page->getCaption()->getString()) : std::nullopt, c.caption);
    EXPECT_EQ(page->getGiftCells().size(), c.cells);
    page->removeFromParent();
  }
}

// A gift's name wraps in the box under its icon at the large size; a name that the box makes
// taller than 40 takes the small size.
TEST_F(RechargePackPageTest, GiftNamesWrapInTheirBoxAndLongOnesShrink) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The same item 5006 appears with a short and a long count, so the length of the name alone
  // decides between size 15 and size 11.
  const struct {
    int id;
    long long count;
    const char* name;
    float size;
  } cases[] = {{101, 30000, "30000金币", 15}, {5006, 10, "钢铁机械手(碎片)x10", 15}, {5006, 12345678, "钢铁机械手(碎片)x12345678", 11}};
  float x = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = std::make_shared<GiftItemCell>(ItemData::create(pf::Table{{"id", c.id}, {"count", c.count}}));
    const auto& label = cell->getNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.name);
    EXPECT_EQ(label->getFontSize(), c.size);
    // Checked for both sizes: shrinking must bring the long name back within the box, not just
    // pick the smaller font.
    EXPECT_LE(label->getContentSize().width, GiftItemCell::kNameWidth);
    EXPECT_LE(label->getContentSize().height, GiftItemCell::kNameMaxHeight);
    cell->setPosition(x, 250);
    // Sets the cells side by side so that the screenshot shows the three names apart.
    x += 160;
    running<SceneBase>()->addChild(cell, 50);
  }
  frames(0.1);
  testsupport::screenshot("gift_item_cell_names");
}

// The button's state follows from the pay count and the limit at the time of the message, not from
// the message itself, which is sent empty. The last part swaps the pay manager and taps the
// button.
TEST_F(RechargePackPageTest, EveryOrderResultAsksWhetherThePackIsStillOfferedAndTheButtonBuysIt) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const pf::Table current = packages().getCurrentPackageData();
  ASSERT_FALSE(current.is_null());
  auto page = openPage(current);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->getPackage(), nullptr);
  EXPECT_TRUE(page->getBuyButton()->getEnabled());
  ASSERT_EQ(page->getGiftCells().size(), 3u);
  EXPECT_EQ(page->getGiftCells()[0]->getNameLabel()->getString(), gMgr().getItemManager()->getItemConfigDataWithId(101)->getNameWithCount(30000));
  testsupport::screenshot("recharge_pack_page");

  // Bought up to a limit of one: the offer moves on, whatever order the result was about.
  const int id = page->getPackage()->getId();
  // With times at 1 and a pay count of 1 the limit is reached, so the button goes off. Setting the
  // count back to 0 turns it on again with the next result.
  packages().getPackageDataWithId(id)->setTimes(1);
  gMgr().getPayManager()->setPayCount(id, 1);
  sendMsg("kDidUpdateOrderResult", pf::Table::object());
  EXPECT_FALSE(page->getBuyButton()->getEnabled());
  gMgr().getPayManager()->setPayCount(id, 0);
  sendMsg("kDidUpdateOrderResult", pf::Table::object());
  EXPECT_TRUE(page->getBuyButton()->getEnabled()) << "a failed order leaves it offered";

  // Swapped only now, because the checks above need the pay counts held by the former manager. The
  // page is already open, so it has to ask the registry for the manager when the button is tapped.
  gMgr().clearManager(kPayManagerPath);
  gMgr().registerFactory<RecordingPays, PayManager>(kPayManagerPath);
  testsupport::tap(*page->getBuyButton());
  frames(0.2);
  // Comparing the whole list also proves that one tap starts exactly one order, with this pack's
  // id and the page's reason.
  const std::vector<std::pair<int, std::string>> want = {{id, ActivityPackageLayer::kBuyReason}};
  EXPECT_EQ(std::static_pointer_cast<RecordingPays>(gMgr().getPayManager())->started, want);
}

// Each package page counts its showing with the goods of its two sides; a side without goods
// counts as -1, also when the page has no record at all.
TEST_F(RechargePackPageTest, APageShownCountsEachSideWithoutGoodsAsMinusOne) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const int recharge = pf::TableReader::fieldOr(packages().getCurrentPackageData(), "id", 0);
  // These preconditions keep the table below meaningful: if the id or the left goods were 0, an
  // expected label would be built from a missing value.
  ASSERT_GT(recharge, 0);
  const pf::Table special = packages().getSpecialPackageDataWithId(404);
  ASSERT_FALSE(special.is_null());
  const pf::Table firstCharge = packages().getRechargePackageData();
  const int firstChargeGoods = pf::TableReader::fieldOr(pf::TableReader::field(firstCharge, "config"), "leftGid", 0);
  ASSERT_GT(firstChargeGoods, 0);
  // The expected label for this pack ends in -1 only as long as its right side names no goods.
  ASSERT_EQ(pf::TableReader::fieldOr(pf::TableReader::field(firstCharge, "config"), "rightGid", 0), 0)
      << "the first-charge row names no goods on its right";
  struct Case {
    const char* what;
    const char* page;
    pf::Table data;
    // The goods of the left and right side, joined by a semicolon, without the leading field of
    // the event's label.
    std::string label;
  };
  const Case cases[] = {
      {"recharge pack", "ActivityPackageLayer", packages().getCurrentPackageData(), std::to_string(recharge) + ";-1"},
      {"recharge page without its pack", "ActivityPackageLayer", nullptr, "-1;-1"},
      {"first-charge pack, nothing on its right", "ActivityRechargePackageLayer", firstCharge,
       std::to_string(firstChargeGoods) + ";-1"},
      {"special pack, its full price not offered", "ActivitySpecialPackageLayer", special, "-1;405"},
      {"special page without its record", "ActivitySpecialPackageLayer", pf::Table{{"id", 999999}}, "-1;-1"},
  };
  STManager& statistics = *gMgr().getSTManager();
  statistics.startSendEventScheduler();  // the events stay queued where the test reads them
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", c.data}};
    auto page = ViewRegistry::createView(ActivityAlertLayer::pageViewName(c.page), {params});
    auto* tab = dynamic_cast<ActivityTabPage*>(page.get());
    ASSERT_NE(tab, nullptr);
    running<SceneBase>()->addChild(page, 50);
    // Drops whatever was queued while the page was created and added, so the single event counted
    // below comes from showLayer.
    statistics.clearAllEvent();
    tab->showLayer();
    ASSERT_EQ(statistics.getAllEvent().size(), 1u);
    const STEvent& shown = statistics.getAllEvent().front();
    EXPECT_EQ(shown.id, kLEPackageShowed);
    // Cuts the label after its first semicolon: a label of the form "x;-1;405" is compared as
    // "-1;405".
    EXPECT_EQ(shown.label.substr(shown.label.find(';') + 1), c.label);
    page->removeFromParent();
  }
}

}  // namespace
}  // namespace mj::fixture
