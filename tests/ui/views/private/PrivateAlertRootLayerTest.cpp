/*
 * Opens private-room dialogs through their root layer and checks the table row, the texts, the
 * goods offered and the calls that come back to the controller. The fixture supplies the root as
 * alerts() and a recording hall as its controller, while setWallet fixes the balances that the
 * offers and the round confirmation compare against. The show calls return a base pointer, and a
 * failed cast to the concrete class gives null and stops the test at its ASSERT. Case tables run
 * in a loop over one root, so what a case opens or records stays there unless it is closed or
 * cleared.
 */
#include "ui/views/private/PrivateAlertRootLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/views/private/PrivateDialogFixture.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateWelcomeAlertLayer.h"
#include "ui/views/private/QRSpriteLayer.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;

class PrivateAlertRootLayerTest : public PrivateDialogFixture {
 protected:
  static void setWallet(long long gold, long long diamonds, int hearts) {
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 78}, {"gold", gold}}));
    gMgr().getUserManager()->setDiamond(diamonds);
    gMgr().getPrivateHallManager()->setHeart(hearts);
  }
  // Gives 0 when the dialog is null, has no goods interface or has no goods, since dynamic_cast of
  // a null pointer is null too. An expected id then fails as a plain mismatch instead of a crash.
  static int goodsId(const AlertLayerBasePtr& alert) {
    auto* offer = dynamic_cast<const AlertGoodsSource*>(alert.get());
    return offer && offer->getAlertGoods() ? offer->getAlertGoods()->getId() : 0;
  }
};

TEST_F(PrivateAlertRootLayerTest, TheDebtDialogsShowWhatIsLeftAndSettleThroughTheirOwnAnswers) {
  const struct {
    const char* what;
    bool covered;  // the caller's choice: the settle dialog, else the short-of-gold one
    long long gold, owe;
    int row;
    // The amount left is gold minus debt and may go below zero: 500 - 500 shows 0, 500 - 800 shows
    // -300.
    const char* left;
    const char* settleCall;
  } cases[] = {
      {"the debt equals the gold", true, 500, 500, AlertId::kPrivateGoldAlertLayer, "结算后金币：0", "goldSettle"},
      {"the debt exceeds the gold", false, 500, 800, AlertId::kPrivateOweGoldAlertLayer, "结算后金币：-300", "oweSettle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One hall serves both cases, so "goldSettle" from the first would otherwise still be in the
    // list when the second is compared with "oweSettle" alone.
    hall_->calls.clear();
    AlertLayerBasePtr opened = c.covered ? alerts().showOweAlertLayer(c.gold, c.owe)
                                         : alerts().showOweNotEoughAlertLayer(c.gold, c.owe);
    auto debt = std::dynamic_pointer_cast<PrivateGoldAlertLayer>(opened);
    ASSERT_NE(debt, nullptr);
    EXPECT_EQ(debt->getId(), c.row);
    EXPECT_EQ(debt->getOwe(), c.owe);
    // The cast to PrivateGoldAlertLayer succeeds in both cases, so it can't tell the two apart.
    // Only the cast to the owe class does, and it must fail exactly when the settle dialog was
    // asked for.
    EXPECT_EQ(c.covered, std::dynamic_pointer_cast<PrivateOweGoldAlertLayer>(opened) == nullptr);
    EXPECT_NE(message(*debt).find("金币：" + std::to_string(c.gold)), std::string::npos) << message(*debt);
    EXPECT_NE(message(*debt).find("：" + std::to_string(c.owe)), std::string::npos) << message(*debt);
    EXPECT_NE(message(*debt).find(c.left), std::string::npos) << message(*debt);
    ASSERT_NE(debt->getRightButton(), nullptr) << "the row has a settle button";
    step(0.3f);
    tap(*debt->getRightButton());
    EXPECT_EQ(hall_->calls, std::vector<std::string>{c.settleCall});
    EXPECT_TRUE(isOpen(debt)) << "the controller closes it once the debt is paid";
    // The recording hall only notes a settle and closes nothing, so the test takes the dialog away
    // by its row id before the next case.
    alerts().removeAlertLayerWithId(c.row);
    step(0.3f);
  }
}

TEST_F(PrivateAlertRootLayerTest, ASettleButtonWithoutItsAnswerLeavesTheDialogOpen) {
  // Implements the left answer and neither settle interface, so this controller has nothing to
  // answer with when the settle button is used.
  struct OnlyLeft : AlertClickedLeftTarget {
    void alertDidClickedLeft(AlertLayerBase& alert, VKButton&) override { alert.hide(true); }
  };
  auto onlyLeft = std::make_shared<OnlyLeft>();
  alerts().setController(onlyLeft);
  auto debt = std::dynamic_pointer_cast<PrivateGoldAlertLayer>(alerts().showOweAlertLayer(100, 50));
  ASSERT_NE(debt, nullptr);
  step(0.3f);
  debt->settleOnClicked();
  EXPECT_TRUE(isOpen(debt));
  debt->close();
  EXPECT_FALSE(isOpen(debt)) << "the close button still closes it";
}

TEST_F(PrivateAlertRootLayerTest, RechargeOffersCoverTheShortfallWithTheirReasons) {
  // The shortfall is the amount asked for minus this wallet: 30 hearts against 20 are 10 short and
  // give goods 2001, 500 are 480 short and give 2002, 300000 gold against 50000 are 250000 short
  // and give 206, 100 diamonds against 40 are 60 short and give 221. Five hearts leave no
  // shortfall, yet the offer still opens, with 2001.
  setWallet(50000, 40, 20);
  using Open = std::function<AlertLayerBasePtr()>;
  const struct {
    const char* what;
    Open open;
    int row, goods;
    const char* reason;
  } cases[] = {
      {"ten hearts short", [&] { return alerts().showHeartNoEnoughAlertLayer(30); }, AlertId::kPrivateHeartNoEnough, 2001,
       "牌友房-体力不足"},
      {"more hearts short than any pack", [&] { return alerts().showHeartNoEnoughAlertLayer(500); },
       AlertId::kPrivateHeartNoEnough, 2002, "牌友房-体力不足"},
      {"enough hearts count as none short", [&] { return alerts().showHeartNoEnoughAlertLayer(5); },
       AlertId::kPrivateHeartNoEnough, 2001, "牌友房-体力不足"},
      {"gold short by 250000", [&] { return alerts().showGoldNoEnoughAlertLayer(300000, "牌友房-大厅欠费"); },
       AlertId::kPrivateGoldNoEnough, 206, "牌友房-大厅欠费"},
      {"a gold offer without a reason", [&] { return alerts().showGoldNoEnoughAlertLayer(60000, ""); },
       AlertId::kPrivateGoldNoEnough, 201, "金币不足"},
      {"diamonds short by 60", [&] { return alerts().showDiamondNoEnoughAlertLayer(100); },
       AlertId::kPrivateDiamondNoEnough, 221, "牌友房-钻石不足"},
      {"diamonds short by 260", [&] { return alerts().showDiamondNoEnoughAlertLayer(300); },
       AlertId::kPrivateDiamondNoEnough, 224, "牌友房-钻石不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(c.open());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getId(), c.row);
    EXPECT_EQ(goodsId(offer), c.goods);
    EXPECT_EQ(offer->getReason(), std::optional<std::string>(c.reason));
    offer->hide(false);
  }
}

// The private-room package row a test chooses.
struct PrivatePackages : PackageManager {
  pf::Table row;
  pf::Table getPrivatePackageConfig() override { return row; }
};

TEST_F(PrivateAlertRootLayerTest, ThePackageOfferNeedsItsGoodsInTheCatalogue) {
  // Both steps have to come before getPackageManager: the new factory supplies the type, and
  // clearing drops a manager already made from the old one. The static_pointer_cast checks nothing
  // at run time, so it relies on them.
  gMgr().registerFactory<PrivatePackages, PackageManager>(kPackageManagerPath);
  gMgr().clearManager(kPackageManagerPath);
  auto packages = std::static_pointer_cast<PrivatePackages>(gMgr().getPackageManager());
  EXPECT_EQ(alerts().showPrivatePackageAlertLayer(), nullptr) << "no package offered";
  packages->row = {{"gid", 999}};
  EXPECT_EQ(alerts().showPrivatePackageAlertLayer(), nullptr) << "goods not in the catalogue";
  packages->row = {{"gid", 301}};
  auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(alerts().showPrivatePackageAlertLayer());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getId(), AlertId::kPrivatePackage);
  EXPECT_EQ(goodsId(offer), 301);
  EXPECT_EQ(offer->getReason(), std::optional<std::string>("牌友PK礼包"));
  // The two refused calls must leave no dialog behind, so the list holds the accepted offer alone.
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
}

TEST_F(PrivateAlertRootLayerTest, TextDialogsCarryOnlyTheirPlaceholders) {
  auto notice = alerts().showExitNoticeAlertLayer("<b>阿强</b>");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getId(), AlertId::kPrivateExitRoomNotice);
  // The angle brackets become full-width characters, so a tag in a nickname is shown as text and
  // not read as markup.
  EXPECT_EQ(message(*notice), "＜b＞阿强＜/b＞已离开房间。") << "the nickname is escaped before markup";
  auto pause = alerts().showPauseWarningAlertLayer("阿强");
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(message(*pause).find("阿强"), std::string::npos);
  // The pause warning is given a name but its row has no place for one, so the text equals the
  // table's msg unchanged.
  EXPECT_EQ(message(*pause), gMgr().getAlertManager()->getAlertData(AlertId::kPrivatePauseGameWarning)->value("msg", ""));
  // Both dialogs are open before the body runs for the first, because the initializer list is
  // built in full beforehand.
  for (const auto& [alert, row] : {std::pair{alerts().showPrivateSaveGameAlertLayer(), AlertId::kPrivateSaveGame},
                                   std::pair{alerts().showPrivateFinishTurnAlertLayer(), AlertId::kPrivateFinishTurn}}) {
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getId(), row);
    EXPECT_EQ(message(*alert).find('#'), std::string::npos) << "no placeholder left unfilled";
  }
}

TEST_F(PrivateAlertRootLayerTest, TheRoundConfirmationLearnsWhetherGoldAndHeartsSuffice) {
  setWallet(3000, 0, 30);
  // Only room 41 is listed, with a minimum of 5000 gold against the 3000 in the wallet. The other
  // cases name room 99, which is not in the list, and such a room counts as asking for no gold.
  gMgr().getRoomManager()->setRoomList({{401, {RoomData::fromTable({{"roomId", 41}, {"min", 5000}})}}});
  const struct {
    const char* what;
    pf::Table values;
    // Hearts needed are roundNum times playCost: 8 * 4 = 32 is more than the 30 held, 8 * 3 = 24
    // is not. Without playCost the cost counts as nothing.
    bool gold, hearts;
  } cases[] = {
      {"without a cost the hearts always suffice", {{"roomId", 99}, {"roundNum", 8}}, true, true},
      {"eight rounds at 4 cost 32 hearts", {{"roomId", 99}, {"roundNum", 8}, {"playCost", 4}}, true, false},
      {"eight rounds at 3 cost 24 hearts", {{"roomId", 99}, {"roundNum", 8}, {"playCost", 3}}, true, true},
      {"the room asks 5000 gold", {{"roomId", 41}, {"roundNum", 1}, {"playCost", 1}}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto confirm = std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(alerts().showGameSettingConfirmAlertLayer(c.values));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(isOpen(confirm));
    EXPECT_EQ(confirm->getId(), AlertId::kPrivateGameSettingConfirm);
    EXPECT_EQ(confirm->getIsGoldEnough(), c.gold);
    EXPECT_EQ(confirm->getIsHeartEnough(), c.hearts);
    EXPECT_EQ(confirm->getRoundLabel()->getString(), "局数：" + std::to_string(c.values.value("roundNum", 0)) + "局")
        << "the values pass on";
  }
}

TEST_F(PrivateAlertRootLayerTest, TheStandingsOfARecordOpenWithItsRoom) {
  auto standings = std::dynamic_pointer_cast<CurrentRecordAlertLayer>(
      alerts().showCurrentRecordAlertLayer({{"rid", 803}, {"game", pf::Table::object()}}));
  ASSERT_NE(standings, nullptr);
  EXPECT_TRUE(isOpen(standings));
  EXPECT_EQ(standings->getId(), AlertId::kPrivateCurrentRecordAlertLayer);
  EXPECT_EQ(standings->getRid(), "803");
}

TEST_F(PrivateAlertRootLayerTest, TheSearchDialogShowsTheListOnlyWithAFriend) {
  const CardFriendManager::CardFriendList one{cardFriend(7, "阿强", true, 0)};
  const struct {
    const char* what;
    // A missing list and an empty one are separate inputs with the same result: the node for
    // having no friends takes the list's place, so exactly one of the two is visible.
    std::optional<CardFriendManager::CardFriendList> list;
    bool listShown;
  } cases[] = {{"no list", std::nullopt, false}, {"an empty list", CardFriendManager::CardFriendList{}, false},
               {"one friend", one, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto search = std::dynamic_pointer_cast<PrivateSearchAlertLayer>(alerts().showSearchAlertLayer(c.list));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getId(), AlertId::kPrivateHallSearchAlertLayer);
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPrivateHallSearchAlertLayer), search);
    EXPECT_EQ(search->getListView()->isVisible(), c.listShown);
    EXPECT_EQ(search->getNoCardFriendNode()->isVisible(), !c.listShown);
    search->hide(false);
  }
}

TEST_F(PrivateAlertRootLayerTest, TheGuideStartStartsTheGuideOnlyFromItsLeftButton) {
  const struct {
    const char* what;
    std::function<void(PrivateGuideStartLayer&)> press;
    std::vector<std::string> calls;
  } cases[] = {
      {"left", [](PrivateGuideStartLayer& start) { tap(*start.getLeftButton()); }, {"guideStart"}},
      {"right", [](PrivateGuideStartLayer& start) { tap(*start.getRightButton()); }, {}},
      {"close", [](PrivateGuideStartLayer& start) { start.frameNodeDidClickedClose(*start.getFrameNode()); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hall_->calls.clear();
    auto start = std::dynamic_pointer_cast<PrivateGuideStartLayer>(alerts().showGuideStartLayer());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getId(), AlertId::kPrivateGuide);
    ASSERT_NE(start->getLeftButton(), nullptr) << "row 91 has the start button";
    step(0.3f);
    c.press(*start);
    EXPECT_EQ(hall_->calls, c.calls);
    // The recording hall's guideStartOnClicked does not hide the dialog, so even after the left
    // button the closing comes from the dialog's own side, unlike the debt dialogs, which wait for
    // the controller.
    EXPECT_FALSE(isOpen(start));
    step(0.3f);
  }
}

TEST_F(PrivateAlertRootLayerTest, EachDialogNameMakesItsOwnClass) {
  const struct {
    const char* name;
    const std::type_info& made;
  } cases[] = {{"PrivateGoldAlertLayer", typeid(PrivateGoldAlertLayer)},
               {"PrivateOweGoldAlertLayer", typeid(PrivateOweGoldAlertLayer)},
               {"PrivateGiftAlertLayer", typeid(PrivateGiftAlertLayer)},
               {"PrivateGuideStartLayer", typeid(PrivateGuideStartLayer)},
               {"PrivateWelcomeAlertLayer", typeid(PrivateWelcomeAlertLayer)},
               {"PrivateSearchAlertLayer", typeid(PrivateSearchAlertLayer)},
               {"SearchResultAlertLayer", typeid(SearchResultAlertLayer)},
               {"QRSpriteLayer", typeid(QRSpriteLayer)}};
  // A copy of one row serves all the names, so the class made depends on the name passed and not
  // on the row.
  const pf::Table row = *gMgr().getAlertManager()->getAlertData(AlertId::kPrivateGoldAlertLayer, {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AlertLayerBasePtr made = AlertRootLayer::createView(c.name, {std::nullopt, {{"info", row}, {"owe", 5}}, nullptr});
    ASSERT_NE(made, nullptr);
    // typeid on a reference to a polymorphic object gives its exact dynamic type. A dynamic cast
    // would not do here, because an owe dialog also passes as a PrivateGoldAlertLayer.
    const AlertLayerBase& dialog = *made;
    EXPECT_EQ(typeid(dialog), c.made);
  }
}

}  // namespace
}  // namespace mj
