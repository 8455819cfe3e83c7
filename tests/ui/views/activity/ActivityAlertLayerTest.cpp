// The activity centre: tab marks, which tab opens, the template host's loading and retry, red points,
// the tab event and a payment given up at home.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "services/configs/IdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/MsgManager.h"
#include "services/models/st/STManager.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKTime.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "support/CapturedLog.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/ActivitySpecialOfferGiftLayer.h"
#include "ui/views/activity/ActivityTabCell.h"
#include "ui/views/activity/SpecialOfferGiftCell.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/models/pay/PayManager.h"

namespace mj::fixture {
namespace {

// The list the centre shows, set by the case.
struct ListedActivities : ActivityManager {
  std::vector<ActivityDataPtr> listed;
  bool built = false;  // the model's own list instead
  std::vector<ActivityDataPtr> getAllActivityData() override {
    return built ? ActivityManager::getAllActivityData() : listed;
  }
};

// The first-charge pack in its two-button form, which the desktop's pay types never give: the pack's
// own record with a second goods on the right.
struct TwoButtonPack : PackageManager {
  static inline int right = 0;
  pf::Table getRechargePackageData() override {
    pf::Table pack = PackageManager::getRechargePackageData();
    if (!pack.is_object()) return pack;
    pack["config"]["rightGid"] = right;
    pack["isOnlyLeft"] = false;
    return pack;
  }
};

ActivityDataPtr tab(int id, const std::string& name, pf::Table more = pf::Table::object()) {
  more["id"] = id;
  more["name"] = name;
  return ActivityData::create(more);
}

class ActivityAlertLayerTest : public ActivityScreenFixture {
 protected:
  void SetUp() override {
    ActivityScreenFixture::SetUp();
    gMgr().clearManager(kActivityManagerPath);
    gMgr().registerFactory<ListedActivities, ActivityManager>(kActivityManagerPath);
    regMsg(this, [this](const std::string&, const BusPayload&) { ++tabEvents; }, ActivityAlertLayer::kSelectedTabEvent);
  }
  void TearDown() override {
    unregAllMsg(this);
    ActivityScreenFixture::TearDown();
  }
  static ListedActivities& model() { return *std::static_pointer_cast<ListedActivities>(gMgr().getActivityManager()); }
  // A template package whose page is a plain node.
  static void writeTemplate(int tplId) {
    const std::string folder = pf::FileUtils::getInstance().getWritablePath() + ActivityManager::activityTplName(tplId) + "/src/";
    pf::FileUtils::getInstance().createDirectory(folder);
    pf::FileUtils::getInstance().writeStringToFile(
        pf::dumpJson({{"root", {{"kind", "Node"}, {"children", pf::Table::array({{{"kind", "Text"}, {"name", "name"}}})}}}}),
        folder + "ActivityTemplateLayer.json");
  }
  static ActivityTabCellPtr cellOf(ActivityAlertLayer& centre, int id) {
    for (const auto& cell : centre.getTabMenuNode()->getCellList()) {
      if (cell->getData()->getId() == id) return cell;
    }
    return nullptr;
  }
  int tabEvents = 0;
};

TEST_F(ActivityAlertLayerTest, ATabShowsItsRedPointNumberOrItsBubble) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    const char* what;
    bool redPoint;
    long long number;
    bool bubble;
    bool pointShown;
    std::string pointText;
    bool bubbleShown;
  };
  const std::vector<Case> cases = {
      {"number 0 and a bubble", true, 0, true, false, "", true},
      {"number and bubble", true, 3, true, true, "3", false},
      {"above 99", true, 120, false, true, "99+", false},
      {"no flag", false, 5, false, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = tab(kSignId, "签到");
    record->setHasRedPoint(c.redPoint);
    record->setRedPointNum(c.number);
    record->setHasBubble(c.bubble);
    auto cell = ActivityTabCell::create();
    cell->resetData(record);
    EXPECT_EQ(cell->getRedPoint()->isVisible(), c.pointShown);
    if (c.pointShown) {
      EXPECT_EQ(cell->getRedPoint()->getLabel()->getString(), c.pointText);
    }
    EXPECT_EQ(cell->getBubble()->isVisible(), c.bubbleShown);
  }
}

TEST_F(ActivityAlertLayerTest, OpensOnItsTabOrTheFirstAndAPickOfTheSelectedTabDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  model().listed = {tab(kExchangeCodeId, "兑换码"), tab(kSpecialOfferGiftId, "特惠礼包")};
  struct Case {
    std::optional<int> asked;
    int shown;
  };
  for (const Case& c : {Case{kSpecialOfferGiftId, kSpecialOfferGiftId}, Case{4242, kExchangeCodeId}, Case{std::nullopt, kExchangeCodeId}}) {
    SCOPED_TRACE(c.asked.value_or(-1));
    auto centre = openCentre(c.asked);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getSelectedTabId(), c.shown);
    EXPECT_EQ(centre->getCurrentTabData()->getId(), c.shown);
    EXPECT_EQ(centre->getTabMenuNode()->getSelectedTabCell()->getData()->getId(), c.shown);
    centre->hide(false);
    frames(0.1);
  }
  auto centre = openCentre(kSpecialOfferGiftId);
  auto offers = std::dynamic_pointer_cast<ActivitySpecialOfferGiftLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(offers, nullptr);
  tapOn(*cellOf(*centre, kSpecialOfferGiftId));
  EXPECT_EQ(tabEvents, 0);
  tapOn(*cellOf(*centre, kExchangeCodeId));
  EXPECT_EQ(tabEvents, 1);
  EXPECT_EQ(centre->getCurrentTabData()->getId(), kExchangeCodeId);
  EXPECT_FALSE(offers->isVisible());
  // A list answer keeps the player's pick and the page object.
  const pf::NodePtr page = centre->getCurrentContentLayer();
  sendMsg(ActivityManager::kListEvent, pf::Table{{"code", 200}});
  EXPECT_EQ(centre->getCurrentTabData()->getId(), kExchangeCodeId);
  EXPECT_EQ(centre->getCurrentContentLayer(), page);
  EXPECT_TRUE(page->isVisible());
}

// A payment given up at home has the open centre's special-offer page build its cells again, so
// that each pack's button is set anew; a centre whose special-offer tab was never opened builds no
// page for it.
TEST_F(ActivityAlertLayerTest, APaymentGivenUpAtHomeRebuildsTheSpecialOfferPage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  frames(0.5);
  model().listed = {tab(kExchangeCodeId, "兑换码"), tab(kSpecialOfferGiftId, "特惠礼包")};
  const auto giveUpAPayment = [this] {
    auto goods = std::make_shared<GoodsData>(301, 0);
    goods->setPrice(6);
    goods->setSupportPayTypeList({2});
    auto* pay = controller().findComponent<PayProtocal>();
    ASSERT_NE(pay, nullptr);
    auto picker = std::dynamic_pointer_cast<PayTypePickerLayer>(pay->showPayTypePicker(goods, "商城"));
    ASSERT_NE(picker, nullptr);
    frames(0.3);
    tapOn(*picker->getFrameNode()->getCloseBtn(), 0.3);
  };

  auto centre = openCentre(kExchangeCodeId);
  ASSERT_NE(centre, nullptr);
  ASSERT_NO_FATAL_FAILURE(giveUpAPayment());
  EXPECT_EQ(centre->getTabContentLayerDict().count(kSpecialOfferGiftId), 0u) << "never opened, never built";

  tapOn(*cellOf(*centre, kSpecialOfferGiftId));
  auto offers = std::dynamic_pointer_cast<ActivitySpecialOfferGiftLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(offers, nullptr);
  ASSERT_FALSE(offers->getPacks().empty());
  const auto firstCell = offers->cellAt(1);
  ASSERT_NE(firstCell, nullptr);
  // The first pack's order went out meanwhile: its button turns off when the cells are set again.
  gMgr().getPayManager()->setDidConfirmedOrderByyGoodsId(offers->getPacks()[0]->getId(), true);
  ASSERT_TRUE(firstCell->getBuyButton()->getEnabled());
  tapOn(*cellOf(*centre, kExchangeCodeId));  // the page is kept while another tab shows
  ASSERT_NO_FATAL_FAILURE(giveUpAPayment());
  ASSERT_NE(offers->cellAt(1), nullptr);
  EXPECT_NE(offers->cellAt(1), firstCell) << "built again";
  EXPECT_FALSE(offers->cellAt(1)->getBuyButton()->getEnabled());
  gMgr().getPayManager()->setDidConfirmedOrderByyGoodsId(offers->getPacks()[0]->getId(), false);
}

TEST_F(ActivityAlertLayerTest, AnEmptyListShowsNoPageAndLogsAnError) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  testsupport::CapturedLog log;
  auto centre = openCentre();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->getCurrentContentLayer(), nullptr);
  EXPECT_FALSE(centre->getSelectedTabId().has_value());
  EXPECT_TRUE(centre->getTabMenuNode()->getCellList().empty());
  EXPECT_NE(log.text().find("ERROR ActivityAlertLayer"), std::string::npos) << log.text();
}

// The time statistic counts the seconds the centre stood open on the device's clock, the clock its
// opening was noted on.
TEST_F(ActivityAlertLayerTest, TheDurationStatisticCountsTheSecondsTheCentreWasOpen) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  model().listed = {tab(kExchangeCodeId, "兑换码")};
  STManager& st = *gMgr().getSTManager();
  st.startSendEventScheduler();  // events stay queued where the test reads them
  auto now = std::make_shared<std::int64_t>(1'800'000'000);
  VKTime::setDeviceClock([now] { return *now; });
  auto centre = openCentre();
  ASSERT_NE(centre, nullptr);
  st.clearAllEvent();
  *now += 7;
  centre->hide(false);
  frames(0.2);
  std::vector<std::string> durations;
  for (const auto& event : st.getAllEvent()) {
    if (event.id == kLEAlertDuration) durations.push_back(event.label);
  }
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_NE(durations[0].find(";活动;7;"), std::string::npos) << durations[0];
}

// The questionnaire's red point goes 0.3 s after its first showing and at once on later ones.
TEST_F(ActivityAlertLayerTest, TheQuestionnairesRedPointGoesLaterTheFirstTimeAndAtOnceAfter) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto qa = tab(kQaId, "问卷调查");
  auto code = tab(kExchangeCodeId, "兑换码");
  for (const auto& record : {qa, code}) {
    record->setHasRedPoint(true);
    record->setRedPointNum(1);
  }
  model().listed = {qa, code};
  auto centre = openCentre(kQaId);
  EXPECT_TRUE(cellOf(*centre, kQaId)->getRedPoint()->isVisible());
  frames(0.35);
  EXPECT_FALSE(cellOf(*centre, kQaId)->getRedPoint()->isVisible());
  EXPECT_FALSE(qa->getHasRedPoint());
  EXPECT_EQ(getTodayValue(kIsDidShowQAActivityRedPoint), true);
  qa->setHasRedPoint(true);
  tapOn(*cellOf(*centre, kExchangeCodeId), 0);
  cellOf(*centre, kQaId)->resetData(qa);
  testsupport::tap(*cellOf(*centre, kQaId));
  EXPECT_FALSE(cellOf(*centre, kQaId)->getRedPoint()->isVisible());
}

// A paid order for either goods of the first-charge pack takes the red point off its tab, wherever it
// was bought; other results, other goods and a pack whose page was never made leave it.
TEST_F(ActivityAlertLayerTest, APaidFirstChargeOrderTakesTheRedPointOffItsTab) {
  gMgr().clearManager(kPackageManagerPath);
  gMgr().registerFactory<TwoButtonPack, PackageManager>(kPackageManagerPath);
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  std::vector<int> goodsIds;
  for (const auto& [id, goods] : gMgr().getGoodsManager()->getGoodsDataDict()) goodsIds.push_back(id);
  const int left = pf::TableReader::fieldOr(gMgr().getPackageManager()->getRechargePackageData()["config"], "leftGid", 0);
  goodsIds.erase(std::remove(goodsIds.begin(), goodsIds.end(), left), goodsIds.end());
  ASSERT_NE(left, 0);
  ASSERT_GE(goodsIds.size(), 2u);
  const int right = TwoButtonPack::right = goodsIds[0];
  const int other = goodsIds[1];
  struct Case {
    const char* what;
    bool packShown;
    int goods;
    int status;
    bool pointGoes;
  };
  const Case cases[] = {{"paid left goods", true, left, OrderStatus::kPaySucceeded, true},
                        {"paid right goods", true, right, OrderStatus::kPaySucceeded, true},
                        {"failed payment", true, left, OrderStatus::kPayFailed, false},
                        {"submitted, not yet paid", true, left, OrderStatus::kSubmitOrderSucceeded, false},
                        {"paid other goods", true, other, OrderStatus::kPaySucceeded, false},
                        {"pack page never made", false, left, OrderStatus::kPaySucceeded, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto recharge = tab(kPackagePackage, "首充礼包");
    model().listed = {tab(kExchangeCodeId, "兑换码"), recharge};
    auto centre = openCentre(c.packShown ? kPackagePackage : kExchangeCodeId);
    ASSERT_NE(centre, nullptr);
    frames(0.35);
    if (c.packShown) tapOn(*cellOf(*centre, kExchangeCodeId));
    // The next list marks the pack's tab again while another tab shows.
    recharge->setHasRedPoint(true);
    recharge->setRedPointNum(1);
    sendMsg(ActivityManager::kListEvent, pf::Table{{"code", 200}});
    ASSERT_EQ(centre->getCurrentTabData()->getId(), kExchangeCodeId);
    ASSERT_TRUE(cellOf(*centre, kPackagePackage)->getRedPoint()->isVisible());
    // Announced as the pay manager does: the order itself and its table.
    auto order = std::make_shared<OrderData>(gMgr().getGoodsManager()->getGoodsWithId(c.goods), "");
    order->setStatus(c.status);
    sendMsg("kDidUpdateOrderResult", BusPayload(pf::Table{{"data", order->toTable()}}, order));
    EXPECT_EQ(cellOf(*centre, kPackagePackage)->getRedPoint()->isVisible(), !c.pointGoes);
    EXPECT_EQ(recharge->getHasRedPoint(), !c.pointGoes);
    centre->hide(false);
    frames(0.1);
  }
}

TEST_F(ActivityAlertLayerTest, AFinishedDownloadReplacesTheSpinnerWithThePage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  writeTemplate(4);
  model().listed = {tab(31, "周末活动", {{"tplId", 4}, {"tplVer", 1}}), tab(kExchangeCodeId, "兑换码")};
  model().addUpdateingActivityTplId(4);
  auto centre = openCentre(31);
  ASSERT_NE(centre->getTemplateHost(), nullptr);
  SpecialActivityRootLayer& host = *centre->getTemplateHost();
  EXPECT_TRUE(host.getLoadingNode()->isVisible());
  EXPECT_EQ(centre->getCurrentContentLayer(), nullptr);
  model().removeUpdateingActivityTplId(4);
  sendMsg(ActivityManager::kTplFinishedEvent, pf::Table{{"tplId", 4}, {"aid", 31}});
  EXPECT_FALSE(host.getLoadingNode()->isVisible());
  ASSERT_NE(centre->getCurrentContentLayer(), nullptr);
  EXPECT_EQ(centre->getCurrentContentLayer()->getTag(), 31);
  EXPECT_TRUE(centre->getCurrentContentLayer()->isVisible());
}

TEST_F(ActivityAlertLayerTest, ATemplateShowsTheSpinnerThenItsPageAndAFailureTheRetryPanel) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  writeTemplate(4);
  auto server = tab(31, "周末活动", {{"tplId", 4}, {"tplVer", 1}});
  auto other = tab(32, "另一活动", {{"tplId", 5}, {"tplVer", 1}});
  model().listed = {server, other, tab(kExchangeCodeId, "兑换码")};
  model().addUpdateingActivityTplId(4);
  auto centre = openCentre(31);
  ASSERT_NE(centre->getTemplateHost(), nullptr);
  SpecialActivityRootLayer& host = *centre->getTemplateHost();
  ASSERT_NE(host.getLoadingNode(), nullptr);
  EXPECT_TRUE(host.getLoadingNode()->isVisible());
  // Another activity's failure changes nothing here.
  sendMsg(ActivityManager::kTplFailedEvent, pf::Table{{"data", {{"tplId", 5}, {"aid", 32}, {"ver", 1}}}});
  EXPECT_FALSE(host.isShowedFialLayer());
  // This one's failure: the retry panel, whose button asks for the download again.
  model().addUpdateFialedTplId(4);
  sendMsg(ActivityManager::kTplFailedEvent, pf::Table{{"data", {{"tplId", 4}, {"aid", 31}, {"ver", 1}}}});
  EXPECT_TRUE(host.isShowedFialLayer());
  EXPECT_FALSE(host.getLoadingNode()->isVisible());
  frames(0.1);
  testsupport::screenshot("activity_retry_panel");
  EXPECT_EQ(testsupport::drawnPlaceholders(*centre), std::vector<std::string>{});
  // "重新加载" asks for the failed package again and shows the indicator over the panel.
  ASSERT_TRUE(host.getFailRecord().has_value());
  EXPECT_EQ(pf::TableReader::fieldOr(*host.getFailRecord(), "aid", 0), 31);
  // Without a package server the download asked for again fails at once: the panel stays, its
  // record kept for the next try.
  centre->activityUpdateFialLayerOnClickedReload(host, *host.getFailRecord());
  EXPECT_TRUE(host.isShowedFialLayer());
  EXPECT_TRUE(host.getFailRecord().has_value());
  EXPECT_TRUE(model().isViewedActivityTpl(31));
}

// The template page of a held server activity shows the model's own record: a pushed count and a
// deduction reach that record once, so page, tab and model agree on the count.
TEST_F(ActivityAlertLayerTest, APushedCountOrADeductionIsCountedOnceOnATemplatePage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const std::string folder = pf::FileUtils::getInstance().getWritablePath() + ActivityManager::activityTplName(4) + "/";
  pf::FileUtils::getInstance().createDirectory(folder + "src/");
  pf::FileUtils::getInstance().createDirectory(folder + "config/");
  pf::FileUtils::getInstance().writeStringToFile("1", folder + "config/VersionConfig.json");
  pf::FileUtils::getInstance().writeStringToFile(
      pf::dumpJson({{"root", {{"kind", "Node"}, {"children", pf::Table::array({{{"kind", "Text"}, {"name", "count"}}})}}}}),
      folder + "src/ActivityTemplateLayer.json");
  model().built = true;
  model().responseActivityList(200, {{"activitys", pf::Table::array({{{"id", 31}, {"name", "周末活动"}, {"tplId", 4},
                                                                      {"tplVer", 1}, {"count", 1}, {"isNeedRedPoint", true}}})}});
  ASSERT_EQ(model().getQueuedActivityTplCount(), 0u);
  auto centre = openCentre(31);
  ASSERT_NE(centre->getCurrentContentLayer(), nullptr);
  const ActivityDataPtr held = model().getActivityListData().front();
  auto shown = [&] {
    return std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*centre->getCurrentContentLayer(), "count"))->getString();
  };
  EXPECT_EQ(shown(), "1");
  model().onPublishActivityAddCount({{"list", pf::Table::array({{{"id", 31}, {"count", 2}}})}});
  EXPECT_EQ(held->getCount(), 3);
  EXPECT_EQ(shown(), "3");
  EXPECT_EQ(cellOf(*centre, 31)->getRedPoint()->isVisible(), true);
  sendMsg("kToDeductActivityCount", pf::Table{{"aid", 31}});
  EXPECT_EQ(held->getCount(), 2);
  EXPECT_EQ(shown(), "2");
}

}  // namespace
}  // namespace mj::fixture
