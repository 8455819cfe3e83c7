/*
 * Checks how the special package page picks its buttons and pay type from what the device offers.
 * A test registers DevicePays and sets its fields before opening the page, because the page's
 * layout depends on them. The page is built from the record of package 404, and its two buttons
 * buy 404 at full price or 405 as the flash sale. Taps end in payGoods, which only records them,
 * so the tests compare the complete list of payments started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "services/configs/PayTypeIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/network/DownloadManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/ActivitySpecialPackageLayer.h"
#include "support/SourceTree.h"

namespace mj::fixture {
namespace {

// A device's pay types: the recommended one, the others and which of them work; payments started
// are recorded (goods, pay type, reason) and none goes further.
struct DevicePays : PayManager {
  std::optional<int> recommended;
  std::vector<int> others;
  std::vector<int> usable;
  std::vector<std::tuple<int, int, std::string>> started;
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return recommended; }
  std::vector<int> getOtherPayTypeIdList() override { return others; }
  // A type can be offered in others and still not work: with usable left empty, this is false for
  // every type.
  bool enablePayType(int type) override { return std::find(usable.begin(), usable.end(), type) != usable.end(); }
  bool smsIsNeedConfirm() override { return false; }
  // Reports a successful start without doing anything more, and notes null goods as id 0 so that a
  // wrong call shows up in the list instead of crashing.
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason) override {
    started.emplace_back(goods ? goods->getId() : 0, payType, reason);
    return {true, nullptr, ""};
  }
};

// The pictures the icon server would send, put where the download cache keeps them.
void cacheDownloads(const std::vector<std::string>& urls) {
  auto& downloads = DownloadManager::getInstance();
  std::filesystem::create_directories(downloads.getImageDirPath());
  for (const std::string& url : urls) {
    const auto file = DownloadManager::getFileNameWithUrl(url);
    // A URL that yields no cache file name is skipped, since *file needs a value.
    if (!file) continue;
    std::filesystem::copy_file(std::string(MJ_SOURCE_DIR + "/res/image/offer/") + url.substr(url.find_last_of('/') + 1),
                               downloads.getImageSavePath(*file), std::filesystem::copy_options::overwrite_existing);
  }
}

class SpecialPackagePageTest : public ActivityScreenFixture {
 protected:
  // Call it before openPage. The reference is to the registered object itself, so fields set
  // through it are what the page reads.
  DevicePays& devicePays() {
    gMgr().clearManager(kPayManagerPath);
    gMgr().registerFactory<DevicePays, PayManager>(kPayManagerPath);
    return *std::static_pointer_cast<DevicePays>(gMgr().getPayManager());
  }
  std::shared_ptr<ActivitySpecialPackageLayer> openPage() {
    auto packages = gMgr().getPackageManager();
    const pf::Table record = packages->getSpecialPackageDataWithId(404);
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", record}};
    auto page = std::dynamic_pointer_cast<ActivitySpecialPackageLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ActivitySpecialPackageLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 100);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
};

// With Alipay recommended, the full price button is not created at all, so getLeftButton() is null
// rather than disabled. The icon shown is that of the type the flash sale will be paid with.
TEST_F(SpecialPackagePageTest, AnotherRecommendedTypeLeavesOnlyTheFlashSaleBoughtWithIt) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  DevicePays& pays = devicePays();
  pays.recommended = PayType::kAlipay;
  cacheDownloads({gMgr().getPackageManager()->getSpecialPackage(404)->getDescImageUrl(),
                  pays.getPayTypeDataWithId(PayType::kAlipay)->getSmallIconUrl()});
  auto page = openPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getLeftButton(), nullptr);
  EXPECT_EQ(page->getPayType(), PayType::kAlipay);
  EXPECT_NE(page->getPayIcon(), nullptr);
  EXPECT_EQ(page->getGiftCells().size(), 3u);
  testsupport::screenshot("special_package_page_flash_sale_only");
  testsupport::tap(*page->getRightButton());
  frames(0.2);
  using Started = std::vector<std::tuple<int, int, std::string>>;
  EXPECT_EQ(pays.started, (Started{{405, PayType::kAlipay, ActivitySpecialPackageLayer::kFlashSaleReason}}));
}

// Two other types are offered but usable is empty, so neither counts. The page therefore settles
// on no pay type and shows no icon, yet both payments start with the recommended SMS type.
TEST_F(SpecialPackagePageTest, SmsWithoutAnotherUsableTypeShowsBothAndLeavesTheChoiceToThePayFlow) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  DevicePays& pays = devicePays();
  pays.recommended = PayType::kSms;
  pays.others = {PayType::kAlipay, PayType::kWeixinPay};
  cacheDownloads({gMgr().getPackageManager()->getSpecialPackage(404)->getDescImageUrl()});
  auto page = openPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->getLeftButton(), nullptr);
  EXPECT_EQ(page->getPayType(), std::nullopt);
  EXPECT_EQ(page->getPayIcon(), nullptr);
  testsupport::screenshot("special_package_page_both");
  // Right before left fixes the expected order, 405 and then 404, and shows that the first payment
  // leaves the other button working.
  testsupport::tap(*page->getRightButton());
  frames(0.2);
  testsupport::tap(*page->getLeftButton());
  frames(0.2);
  using Started = std::vector<std::tuple<int, int, std::string>>;
  EXPECT_EQ(pays.started, (Started{{405, PayType::kSms, ActivitySpecialPackageLayer::kFlashSaleReason},
                                   {404, PayType::kSms, ActivitySpecialPackageLayer::kFullPriceReason}}))
      << "the pay flow takes the recommended type";

  // Sold out: the model has no current package left, both buttons go off.
  gMgr().getPackageManager()->getPackageDataWithId(404)->setTimes(1);
  // The two goods are used up in different places: 404 through the times of its package, 405
  // through the pay manager's count. No frame runs after the message, so the page has to turn its
  // buttons off while handling it.
  pays.setPayCount(405, 1);
  sendMsg("kDidUpdateOrderResult", pf::Table::object());
  EXPECT_FALSE(page->getLeftButton()->getEnabled());
  EXPECT_FALSE(page->getRightButton()->getEnabled());
}

}  // namespace
}  // namespace mj::fixture
