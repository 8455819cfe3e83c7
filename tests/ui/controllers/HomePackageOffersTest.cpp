#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/models/ad/AdManager.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/components/HomePackageComponent.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/guide/PackageGuideLayer.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "support/HeldStoragePackages.h"
#include "services/models/sign/SignManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "platform/render/LayerColor.h"
#include "support/BackKey.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/HomeFixture.h"

namespace mj {
namespace {

using namespace PackageIdConfig;

constexpr int kOfferGoods = 501;
constexpr int kCarnivalGoods = 508;  // the cheapest carnival tier

// The goods catalogue knows the offers' goods only.
struct OfferGoods : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    return id == kOfferGoods || id == kCarnivalGoods ? std::make_shared<GoodsData>(id, 0) : nullptr;
  }
};

// The kinds a test makes due pass their check with an offer of the offer goods; the others have
// none. The fire timers wait the shipped seconds: 5 for the carnival, 3 for the others.
struct DueOffers : testsupport::HeldStoragePackages {
  std::set<int> due;
  pf::Table checkTrigger(int kind) override {
    return due.count(kind) ? pf::Table{{"gid", kOfferGoods}, {"id", 1}, {"price", 6}} : pf::Table();
  }
};

// A logged-in player on the home screen after the tutorial, with every start-up dialog's data in
// and nothing due, and the offers' goods in the catalogue.
class HomePackageOffersTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    gMgr().registerFactory<OfferGoods, GoodsManager>(kGoodsManagerPath);
    gMgr().registerFactory<DueOffers, PackageManager>(kPackageManagerPath);
    gMgr().clearManager(kPackageManagerPath);
    passTutorial();
    logIn();
    gMgr().getSignManager()->setIsDidGetSignInfo(true);
    gMgr().getNoticeManager()->setDidGetNotice(true);
    gMgr().getBagManager()->setDidInitBag(true);
    gMgr().getBagManager()->setDidInitEquip(true);
    gMgr().getAdManager()->setAdDataArr({});  // no goods adverts in the start-up chain
    statistics_->startSendEventScheduler();
  }
  void enterHome() {
    enter("HomeScene");
    settle();
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
  std::shared_ptr<PackageManager> packages() { return gMgr().getPackageManager(); }
  std::vector<int> dialogs() { return testsupport::openDialogIds(home()); }
  bool isOpen(int id) {
    const auto ids = dialogs();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  void makeDue(std::set<int> kinds) { std::static_pointer_cast<DueOffers>(packages())->due = std::move(kinds); }
  // The carnival, limited and chest offers pass their checks, and the player's package conditions
  // are in, so the countdowns start on entering the home screen.
  void offersDue() {
    makeDue({kKuangHuan, kXianLiang, kHongFuBaoXiang});
    packages()->setPackageConditions({{"payCount", 0}});
  }
  std::vector<int> ticking() {
    std::vector<int> kinds;
    for (int kind : {kKuangHuan, kXianLiang, kXingYunFuDai, kHongFuBaoXiang}) {
      if (packages()->isFireTimerPending(kind)) kinds.push_back(kind);
    }
    return kinds;
  }
  void showGuide() {
    home().getGuideRootLayer()->setGuideLayer(pf::LayerColor::create(pf::Color4B(0, 0, 0, 180), 10, 10));
  }
  // Opens the dialog of that name as the player meets it (the menu's through their buttons, the
  // notice and the carnival offer through their openers); it is the one on top.
  void open(const std::string& dialog) {
    HomeMenuNode& menu = *home().getHomeMenu();
    AlertRootLayer& alerts = *home().getAlertRootLayer();
    VKButton& button = *menu.getPackageButton();
    const std::map<std::string, std::pair<int, std::function<void()>>> openers = {
        {"FriendLayer", {AlertId::kFriendLayer, [&] { home().homeMenuDidClickedFriend(menu); }}},
        {"MessageAlertLayer", {AlertId::kMessageAlertLayer, [&] { home().homeMenuDidClickedNews(menu, button); }}},
        {"TaskAlertLayer", {AlertId::kTaskAlertLayer, [&] { home().homeMenuDidClickedTask(menu); }}},
        {"TitleAlertLayer", {AlertId::kTitleAlertLayer, [&] { home().homeMenuDidClickedTitle(menu, button); }}},
        {"VipAlertLayer", {AlertId::kVipAlertLayer, [&] { home().homeMenuDidClickedVip(menu); }}},
        {"NoticeAlertLayer", {AlertId::kNotice, [&] {
           gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
           SystemAlertOpeners(alerts).showNotice();
         }}},
        {"KuangHuanPackageAlertLayer", {AlertId::kKuangHuanPackageAlertLayer, [&] {
           PackageAlertOpeners(alerts).showKuangHuanPackageAlertLayer(
               {{"alertInfo", packages()->getKuangHuanPackageAlertInfoByGid(kCarnivalGoods)},
                {"endTimestamp", VKTime::GetCurrentTime() + 600}},
               gMgr().getGoodsManager()->getGoodsWithId(kCarnivalGoods), true);
         }}},
    };
    const auto& [id, opener] = openers.at(dialog);
    opener();
    ASSERT_FALSE(dialogs().empty()) << dialog;
    EXPECT_EQ(dialogs().back(), id) << dialog;
  }
  static pf::Table entry(int pid, std::int64_t endsIn) {
    return {{"pid", pid},
            {"gids", pf::Table::array({{{"gid", kOfferGoods}}})},
            {"iconUrl", "package_icon_" + std::to_string(pid) + ".png"},
            {"endTimestamp", VKTime::GetCurrentTime() + endsIn}};
  }
  // The storage box holds these packs, and the home screen shows them.
  void store(const pf::Table& entries) {
    packages()->setStorageInfo(entries);
    pf::Table red = pf::Table::object();
    for (const pf::Table& e : entries) red[std::to_string(e["pid"].get<int>())] = pf::Table::array({1, 0});
    std::static_pointer_cast<testsupport::HeldStoragePackages>(gMgr().getPackageManager())->setStorageRedPointData(red);
    home().findComponent<HomePackageComponent>()->reloadPackageBtn();
  }
  HomePackageNode& packageButton() { return *home().getHomeMenu()->getPackageButton(); }
  void tapPackageButton() { packageButton().getClickedListener()(packageButton(), false); }
};

TEST_F(HomePackageOffersTest, OnlyTheFiveListedDialogsLetTheOffersCountDownAndTheyStartAnew) {
  struct Case {
    const char* dialog;
    bool guide;
    bool counts;
  } cases[] = {
      {"FriendLayer", false, true},        {"MessageAlertLayer", false, true}, {"TaskAlertLayer", false, true},
      {"TitleAlertLayer", false, true},    {"VipAlertLayer", false, true},     {"NoticeAlertLayer", false, false},
      {"KuangHuanPackageAlertLayer", false, false}, {"TaskAlertLayer", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + (c.guide ? " under the guide" : ""));
    TearDown();
    SetUp();
    offersDue();
    enterHome();
    ASSERT_EQ(ticking(), (std::vector<int>{kKuangHuan, kXianLiang, kHongFuBaoXiang}));
    step(2);
    if (c.guide) showGuide();
    ASSERT_NO_FATAL_FAILURE(open(c.dialog));
    if (!c.counts) {
      EXPECT_TRUE(ticking().empty());
      continue;
    }
    step(2);
    EXPECT_EQ(ticking().size(), 3u) << "each wait began again at the push";
    step(0.9f);
    EXPECT_EQ(ticking().size(), 3u);
    step(0.2f);
    // The limited offer and the chest fire 3 s after the push; the chest's own dialog, pushed as it
    // fires, cancels the carnival's wait of 5 s.
    EXPECT_FALSE(packages()->getXianLiangPackageAlertInfo().is_null());
    EXPECT_FALSE(packages()->getHongFuBaoXiangPackageAlertInfo().is_null());
    EXPECT_TRUE(packages()->getKuangHuanPackageAlertInfo().is_null());
    EXPECT_EQ(dialogs().back(), AlertId::kFuDaiPackageALertLayer);
    EXPECT_TRUE(ticking().empty());
  }
}

TEST_F(HomePackageOffersTest, TheGuideLayerAndOpenDialogsHoldTheCountdownsBack) {
  offersDue();
  enterHome();
  showGuide();
  ASSERT_NO_FATAL_FAILURE(open("NoticeAlertLayer"));
  home().getAlertRootLayer()->popAllAlertLayer(true);
  settle();
  sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, pf::Table{{"code", 200}});
  EXPECT_TRUE(ticking().empty()) << "neither the last close nor the conditions start under the guide";

  home().getGuideRootLayer()->setGuideLayer(nullptr);
  ASSERT_NO_FATAL_FAILURE(open("NoticeAlertLayer"));
  sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, pf::Table{{"code", 200}});
  EXPECT_TRUE(ticking().empty()) << "a dialog is open";
  home().getAlertRootLayer()->popAllAlertLayer(true);
  settle();
  EXPECT_EQ(ticking().size(), 3u);
}

TEST_F(HomePackageOffersTest, TheChestStartsTheLuckyBagWhenItIsNotDueAndLeavingTheHomeStopsAll) {
  makeDue({kKuangHuan, kXingYunFuDai});
  packages()->setPackageConditions({{"payCount", 0}});
  enter("HomeScene");
  settle();
  EXPECT_EQ(ticking(), (std::vector<int>{kKuangHuan, kXingYunFuDai})) << "the conditions were already held";
  enter("StoreScene");
  EXPECT_TRUE(ticking().empty());
}

TEST_F(HomePackageOffersTest, FiredOffersOpenTheirDialogsOnlyWithAGoodAnswerAndKnownGoods) {
  struct Case {
    const char* what;
    const char* event;
    pf::Table answer;
    pf::Table row;
    int opens;  // -1: nothing
  } cases[] = {
      {"carnival", EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER, {{"code", 200}, {"data", {{"endTimestamp", 900}}}},
       {{"gid", kOfferGoods}}, AlertId::kKuangHuanPackageAlertLayer},
      {"limited", EVENT_RESPONSE_XIAN_LIANG_PACKAGE_TRIGGER, {{"code", 200}, {"data", {{"endTimestamp", 900}}}},
       {{"gid", kOfferGoods}}, AlertId::kXianLiangPackageAlertLayer},
      {"a failed trigger", EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER, {{"code", 500}, {"data", {{"endTimestamp", 900}}}},
       {{"gid", kOfferGoods}}, -1},
      {"an answer without data", EVENT_RESPONSE_XIAN_LIANG_PACKAGE_TRIGGER, {{"code", 200}}, {{"gid", kOfferGoods}}, -1},
      {"goods not in the catalogue", EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER,
       {{"code", 200}, {"data", {{"endTimestamp", 900}}}}, {{"gid", 77}}, -1},
      {"no remembered row", EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER, {{"code", 200}, {"data", {{"endTimestamp", 900}}}},
       nullptr, -1},
      {"the chest", EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER, pf::Table::object(), {{"gid", kOfferGoods}},
       AlertId::kFuDaiPackageALertLayer},
      {"the lucky bag", EVENT_FU_DAI_PACKAGE_TRIGGER, pf::Table::object(), {{"gid", kOfferGoods}},
       AlertId::kFuDaiPackageALertLayer},
      {"the chest without its row", EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER, pf::Table::object(), nullptr, -1},
  };
  enterHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
    packages()->setKuangHuanPackageAlertInfo(c.row);
    packages()->setXianLiangPackageAlertInfo(c.row);
    // The client's own events carry the row; the server's answers leave it to the manager.
    pf::Table message = c.answer;
    if (c.answer.empty() && !c.row.is_null()) message["alertInfo"] = c.row;
    sendMsg(c.event, message);
    if (c.opens < 0) {
      EXPECT_TRUE(dialogs().empty());
      continue;
    }
    ASSERT_EQ(dialogs(), std::vector<int>{c.opens});
    const AlertLayerBasePtr& shown = home().getAlertRootLayer()->getAlertArr().back();
    const auto* offer = dynamic_cast<const AlertGoodsSource*>(shown.get());
    const auto* fields = dynamic_cast<const AlertFieldSource*>(shown.get());
    ASSERT_TRUE(offer && fields);
    if (c.opens == AlertId::kFuDaiPackageALertLayer) {
      auto bag = std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(shown);
      ASSERT_NE(bag, nullptr);
      EXPECT_EQ(bag->isChest(), c.event == std::string(EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER));
    } else {
      auto single = std::dynamic_pointer_cast<SingleGoodsOfferAlertLayer>(shown);
      ASSERT_NE(single, nullptr);
      EXPECT_EQ(single->getKind().alertId, c.opens);
    }
    EXPECT_EQ(fields->getAlertField("alertInfo"), c.row);
    ASSERT_NE(offer->getAlertGoods(), nullptr);
    EXPECT_EQ(offer->getAlertGoods()->getId(), kOfferGoods);
    if (c.answer.contains("data")) {
      EXPECT_EQ(fields->getAlertField("endTimestamp"), 900);
    }
  }
}

TEST_F(HomePackageOffersTest, ThePackageButtonHidesOpensTheOnlyPackOrOpensTheBoard) {
  enterHome();
  // Only an expired pack: the button hides.
  store(pf::Table::array({entry(kKuangHuan, 600)}));
  ASSERT_TRUE(packageButton().isVisible());
  step(601);
  tapPackageButton();
  EXPECT_FALSE(packageButton().isVisible());
  EXPECT_TRUE(dialogs().empty());

  // One pack: its own dialog, and its pending storage guide is forgotten; no board.
  pf::Table carnival = entry(kKuangHuan, 600);
  carnival["gids"] = pf::Table::array({{{"gid", kCarnivalGoods}}});
  store(pf::Table::array({carnival}));
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, pf::Table{{"pid", kKuangHuan}});
  tapPackageButton();
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kKuangHuanPackageAlertLayer});
  EXPECT_EQ(home().getHomeRootLayer()->getPackageBoard(), nullptr);
  EXPECT_FALSE(packages()->getStorageGuideId().has_value());
  home().getAlertRootLayer()->popAllAlertLayer(true);
  settle();

  // Several packs: the board with all of them, the button in its open look.
  store(pf::Table::array({entry(kKuangHuan, 600), entry(kXianLiang, 900)}));
  tapPackageButton();
  auto board = home().getHomeRootLayer()->getPackageBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getBoardNode()->getIcons().size(), 2u);
  EXPECT_FALSE(packageButton().getIsShowBoardLayer()) << "the open look";
  ASSERT_FALSE(statistics_->getAllEvent().empty());
  EXPECT_EQ(statistics_->getAllEvent().back().id, kLEHomeMenuClicked);
  const std::string& label = statistics_->getAllEvent().back().label;
  // The menu, whether red points are held, the statistics' login flag (the player is logged in) and
  // the countdown's seconds left.
  EXPECT_EQ(label.substr(label.find(';') + 1), "触发礼包;true;true;600");
  EXPECT_FALSE(packageButton().getRedPoint()->isVisible());
  EXPECT_TRUE(dialogs().empty());
  settle();
  testsupport::screenshot("home_package_board");
}

// The board hangs from the package button's centre over its lower right: the button's open look
// keeps its word where the board leaves it in sight.
TEST_F(HomePackageOffersTest, TheOpenBoardHidesNoWordOfThePackageButton) {
  enterHome();
  store(pf::Table::array({entry(kKuangHuan, 600), entry(kXianLiang, 900)}));
  tapPackageButton();
  settle();
  auto board = home().getHomeRootLayer()->getPackageBoard();
  ASSERT_NE(board, nullptr);
  const pf::Image withBoard = testsupport::screenshot("home_package_board_over_button");
  board->setVisible(false);
  const pf::Image alone = testsupport::screenshot("home_package_button_open_look");
  board->setVisible(true);
  // The button's word is drawn in the art's dark ink; the wood and the rims are lighter or redder.
  const auto isInk = [](const auto& p) {
    return std::abs(p.r - 70) <= 20 && std::abs(p.g - 30) <= 15 && std::abs(p.b - 10) <= 15;
  };
  const pf::Vec2 origin = packageButton().convertToWorldSpace(pf::Vec2());
  const pf::Size size = packageButton().getContentSize();
  int ink = 0, covered = 0;
  for (int y = static_cast<int>(origin.y); y < static_cast<int>(origin.y + size.height); ++y) {
    for (int x = static_cast<int>(origin.x); x < static_cast<int>(origin.x + size.width); ++x) {
      const int row = alone.height() - 1 - y;
      if (!isInk(alone.pixel(x, row))) continue;
      ++ink;
      covered += !(withBoard.pixel(x, row) == alone.pixel(x, row));
    }
  }
  EXPECT_GT(ink, 20) << "the open look carries its word";
  EXPECT_EQ(covered, 0) << "of " << ink << " pixels of the word, the board covers these";
}

// The storage guide is shown by the start-up chain, which is gone by the time the player taps the
// guide's copy of the entry: the tap must still reach the home screen and open the pack.
TEST_F(HomePackageOffersTest, TheStorageGuidesTapOpensThePackAfterTheChainHasRun) {
  enterHome();
  pf::Table carnival = entry(kKuangHuan, 600);
  carnival["gids"] = pf::Table::array({{{"gid", kCarnivalGoods}}});
  store(pf::Table::array({carnival}));
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, pf::Table{{"pid", kKuangHuan}});
  step(0.1f);
  settle();
  auto guide = std::dynamic_pointer_cast<PackageGuideLayer>(home().getGuideRootLayer()->getGuideLayer());
  ASSERT_NE(guide, nullptr) << "the storage guide is up";
  VKButton& copy = *guide->getPackageButton();
  EXPECT_EQ(copy.convertToWorldSpace(pf::Vec2()), packageButton().convertToWorldSpace(pf::Vec2()))
      << "the copy covers the real entry";
  copy.getClickedListener()(copy, false);
  settle();
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kKuangHuanPackageAlertLayer});
  EXPECT_EQ(home().getGuideRootLayer()->getGuideLayer(), nullptr);
}

TEST_F(HomePackageOffersTest, ClosingTheBoardByAnOutsideTapRerunsTheStartUpChainButTheBackKeyDoesNot) {
  gMgr().getNoticeManager()->updateNoticeInfo({{"id", 3}, {"content", "维护通知"}});
  enterHome();  // the notice showed and was closed
  for (bool outside : {true, false}) {
    SCOPED_TRACE(outside ? "outside tap" : "back key");
    gMgr().getNoticeManager()->setDidShowNotice(false);  // the notice is due again
    store(pf::Table::array({entry(kKuangHuan, 600), entry(kXianLiang, 900)}));
    tapPackageButton();
    auto board = home().getHomeRootLayer()->getPackageBoard();
    ASSERT_NE(board, nullptr);
    if (outside) {
      board->blockLayerDidClicked(*board->getBlockLayer());
    } else {
      testsupport::pressBackKey();
    }
    settle();
    EXPECT_EQ(home().getHomeRootLayer()->getPackageBoard(), nullptr);
    EXPECT_EQ(isOpen(AlertId::kNotice), outside);
    if (outside) {
      EXPECT_TRUE(packageButton().getIsShowBoardLayer()) << "the normal look again";
    }
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

using namespace PackageIdConfig;

// A sign-in award may end a pack's offer: the package button is refreshed after it.
TEST_F(HomePackageOffersTest, ASignInAwardRefreshesThePackageButton) {
  for (const char* answer : {"responseSignAward", "responseRedSignAward"}) {
    SCOPED_TRACE(answer);
    enterHome();
    store(pf::Table::array({entry(kKuangHuan, 600)}));
    ASSERT_TRUE(packageButton().isVisible());
    packages()->setStorageInfo(pf::Table::array());
    sendMsg(answer, pf::Table::object());
    EXPECT_FALSE(packageButton().isVisible());
    home().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
}

}  // namespace
}  // namespace mj
