/*
 * Checks the special offer page and its notice text against managers that the tests adjust or
 * replace. The page tests log in, build the page through the view registry, then change what a
 * manager reports or tap a button, and read the result from the cells. An open page learns of an
 * order's outcome by message, so the pay manager must be changed before kDidUpdateOrderResult is
 * sent. Replaced managers go through the shared registry by clearing the old entry and then
 * registering a factory, and the test's unchecked casts depend on that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/configs/IdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/network/DownloadManager.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/ActivitySpecialOfferGiftLayer.h"
#include "support/RecordingPays.h"
#include "support/SourceTree.h"

namespace mj::fixture {
namespace {

// Pay types as a device offers them.
struct OfferedPays : PayManager {
  std::vector<int> others;
  bool sms = false;
  std::vector<int> getOtherPayTypeIdList() override { return others; }
  bool getIsSupportSmsPay() override { return sms; }
};

using testsupport::RecordingPays;

// A store with nothing on sale.
struct NothingOnSale : GoodsManager {
  // Null for whatever id is asked means no pack finds its goods, and the page is then expected to
  // list no packs at all.
  std::shared_ptr<GoodsData> getGoodsWithId(int) override { return nullptr; }
};

// The packs' pictures as if downloaded: the generated copies put where the download cache keeps them.
void cachePackPictures() {
  auto& downloads = DownloadManager::getInstance();
  std::filesystem::create_directories(downloads.getImageDirPath());
  for (const auto& pack : gMgr().getActivityManager()->getSpecialOfferGiftData()) {
    for (const std::string& url : {pack->getIconUrl(), pack->getInfoImageUrl()}) {
      // The text after the last slash is the picture's file name. Without a slash, find_last_of
      // gives npos, npos + 1 wraps to 0 and the whole string is taken.
      const std::string name = url.substr(url.find_last_of('/') + 1);
      const auto file = DownloadManager::getFileNameWithUrl(url);
      if (!file) continue;
      // Without overwrite_existing, copy_file throws when the target exists, as it does after an
      // earlier run or when two packs share a picture.
      std::filesystem::copy_file(std::string(MJ_SOURCE_DIR + "/res/image/offer/") + name, downloads.getImageSavePath(*file),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

class SpecialOfferPageTest : public ActivityScreenFixture {
 protected:
  // Returns null when the registry gives no page of this type, so callers assert on it first. The
  // data table is empty because the packs come from the managers, not from the params.
  std::shared_ptr<ActivitySpecialOfferGiftLayer> openPage() {
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", pf::Table()}};
    auto page = std::dynamic_pointer_cast<ActivitySpecialOfferGiftLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ActivitySpecialOfferGiftLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 100);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
  // One entry per pack, in page order. Cells count from 1 while getPacks() counts from 0, and a
  // missing cell reads as off, so the length still matches the packs.
  static std::vector<bool> buttons(const ActivitySpecialOfferGiftLayer& page) {
    std::vector<bool> enabled;
    for (int i = 1; i <= static_cast<int>(page.getPacks().size()); ++i) {
      const auto cell = page.cellAt(i);
      enabled.push_back(cell && cell->getBuyButton()->getEnabled());
    }
    return enabled;
  }
  static PayManager& pays() { return *gMgr().getPayManager(); }
};

TEST_F(SpecialOfferPageTest, EveryOrderResultSetsTheButtonsAgainAndOnlyTheBoughtPackIsOff) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  cachePackPictures();
  auto page = openPage();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->getPacks().size(), 2u);
  const int first = page->getPacks()[0]->getId();
  std::vector<bool> allOn(page->getPacks().size(), true);
  EXPECT_EQ(buttons(*page), allOn);
  EXPECT_EQ(page->cellAt(1)->getNameLabel()->getString(), page->getPacks()[0]->getName());
  testsupport::screenshot("special_offer_page");

  struct Step {
    const char* what;
    bool awaiting;
    int payCount;
    bool firstOn;
  };
  const Step steps[] = {
      {"order submitted, result awaited", true, 0, false},
      {"paid", false, 1, false},
      {"failed", false, 0, true},
  };
  // The steps share one page and one pack, so each sets both the awaiting flag and the pay count.
  // The failed step, for example, has to put back to 0 the count of 1 left by the paid step.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    pays().setDidConfirmedOrderByyGoodsId(first, step.awaiting);
    pays().setPayCount(first, step.payCount);
    sendMsg("kDidUpdateOrderResult", pf::Table::object());
    frames(0.05);
    std::vector<bool> want = allOn;
    want[0] = step.firstOn;
    EXPECT_EQ(buttons(*page), want) << "the other packs stay on";
  }
}

// The recording manager is registered after the page is open, so the purchase is recorded only if
// the page looks the pay manager up at the tap.
TEST_F(SpecialOfferPageTest, BuyingAPackOpensThePayFlowForItsGoods) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto page = openPage();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->getPacks().size(), 2u);
  gMgr().clearManager(kPayManagerPath);
  gMgr().registerFactory<RecordingPays, PayManager>(kPayManagerPath);
  auto& pays = *std::static_pointer_cast<RecordingPays>(gMgr().getPayManager());
  tapOn(*page->cellAt(2)->getBuyButton(), 0.3);
  // Comparing the whole list also catches a second payment start, not just a wrong pack or reason.
  const std::vector<std::pair<int, std::string>> want = {{page->getPacks()[1]->getId(), ActivitySpecialOfferGiftLayer::kBuyReason}};
  EXPECT_EQ(pays.started, want) << "the tapped pack, not the first, once";
}

TEST_F(SpecialOfferPageTest, APackPaidBeforeStartsOffAndNothingOnSaleLeavesAnEmptyRow) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Set before the page opens, since this test sends no message: both the order of the packs and
  // the button must come from the state found at opening.
  pays().setPayCount(407, 1);
  auto page = openPage();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->getPacks().size(), 2u);
  EXPECT_EQ(page->getPacks().back()->getId(), 407) << "a bought pack comes after the others";
  EXPECT_FALSE(page->cellAt(static_cast<int>(page->getPacks().size()))->getBuyButton()->getEnabled());
  page->removeFromParent();

  gMgr().clearManager(kGoodsManagerPath);
  gMgr().registerFactory<NothingOnSale, GoodsManager>(kGoodsManagerPath);
  page = openPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->getPacks().empty());
  EXPECT_EQ(page->getGrid()->getCell(1), nullptr);
  EXPECT_NE(page->getNotice()->getString()->find("只能购买一次"), std::string::npos);
}

// No fixture runs here, so the test sets up the resources itself and resets the registry at the
// end; otherwise OfferedPays would stay registered for later tests.
TEST(SpecialOfferNoticeTest, PayTypeIconsLeadOnlyWhenSmsPayAndOtherTypesAreOffered) {
  testsupport::useSourceResources();
  gMgr().clearManager(kPayManagerPath);
  gMgr().registerFactory<OfferedPays, PayManager>(kPayManagerPath);
  auto& pays = *std::static_pointer_cast<OfferedPays>(gMgr().getPayManager());
  struct Case {
    const char* what;
    std::vector<int> others;
    bool sms;
    bool lead;
  };
  const Case cases[] = {
      {"both", {PayType::kAlipay, PayType::kWeixinPay}, true, true},
      {"no sms pay", {PayType::kAlipay}, false, false},
      {"no other type", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pays.others = c.others;
    pays.sms = c.sms;
    const std::string text = ActivitySpecialOfferGiftLayer::noticeText();
    // The lead sentence and the icons must come or go together, while the "buy once" line below is
    // expected in every case.
    EXPECT_EQ(text.find("所有特惠大礼包只能通过") != std::string::npos, c.lead);
    EXPECT_EQ(text.find("<img") != std::string::npos, c.lead);
    EXPECT_NE(text.find("<div fontSize=17 fontColor=db390e>只能购买一次</div>"), std::string::npos);
  }
  resetManagerRegistry();
}

}  // namespace
}  // namespace mj::fixture
