#include <gtest/gtest.h>

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertOpeners.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"
#include "ui/scenes/SceneFixture.h"
#include "support/NoChargeGoods.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// What the dialog root layer was asked to open.
struct RecordingAlerts : AlertRootLayer {
  struct Opened {
    int alertId;
    int goodsId;  // -1 without goods
    std::string reason;
    bool operator==(const Opened&) const = default;
  };
  std::vector<Opened> opened;
  int profiles = 0;
  std::vector<std::pair<pf::Table, std::int64_t>> deleteConfirmations;

  AlertLayerBasePtr showQuickRechargeAlertWithConfigId(std::optional<int> alertId,
                                                       const std::shared_ptr<const GoodsData>& goods,
                                                       const std::string& reason) override {
    opened.push_back({alertId.value_or(-1), goods ? goods->getId() : -1, reason});
    return nullptr;
  }
  void showDetailedInfoAlertLayer() override { ++profiles; }
  NormalAlertLayerPtr showConfirmDeleteFriendAlert(const pf::Table& params, std::int64_t uid) override {
    deleteConfirmations.emplace_back(params, uid);
    return nullptr;
  }
};

struct ControllerWithOpeners : ControllerBase {
  AlertRootLayerPtr createAlertRootLayer(const pf::Table&) override { return std::make_shared<RecordingAlerts>(); }
  RecordingAlerts& alerts() { return static_cast<RecordingAlerts&>(*getAlertRootLayer()); }
};

// One charge goods per kind: gold 301, diamonds 302, beans 303, hearts 304 priced at 10 diamonds.
struct ChargeGoods : GoodsManager {
  std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long) override { return std::make_shared<GoodsData>(301, 0); }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long) override { return std::make_shared<GoodsData>(302, 0); }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long) override { return std::make_shared<GoodsData>(303, 0); }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaHeart(long long) override { return std::make_shared<GoodsData>(304, 10); }
};

struct RecordingFriends : FriendManager {
  struct Applied {
    std::int64_t uid;
    std::string nickname;
    bool isRobot;
    bool operator==(const Applied&) const = default;
  };
  std::vector<Applied> applied;
  SendResult requestFriendApplyAdd(std::optional<std::int64_t> uid, const std::string& nickname, bool isRobot) override {
    applied.push_back({uid.value_or(0), nickname, isRobot});
    return {true, ""};
  }
};

struct Card : PlayerInfoAlertLayerBase {
  std::optional<std::int64_t> uid;
  std::optional<std::int64_t> getUid() const override { return uid; }
  std::string getNickname() const override { return "阿福"; }
  bool getIsRobot() const override { return true; }
};

class ProfileBarTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A logged-in check without a profile asks the server for it, which needs the message schemas.
    testsupport::useSourceResources();
    gMgr().registerFactory<ChargeGoods, GoodsManager>(kGoodsManagerPath);
    gMgr().registerFactory<RecordingFriends, FriendManager>(kFriendManagerPath);
    controller_ = ControllerBase::create<ControllerWithOpeners>();
  }
  std::shared_ptr<ControllerWithOpeners> controller_;
};

TEST_F(ProfileBarTest, ThePlusButtonsOpenTheirQuickRecharge) {
  using Opened = RecordingAlerts::Opened;
  using Button = void (ControllerBase::*)(NodeBase&);
  struct Case {
    const char* name;
    Button button;
    bool login;
    std::optional<std::int64_t> diamonds;
    std::vector<Opened> opened;
  };
  const Opened gold{24, 301, "快速购买-加金币"}, diamond{25, 302, "快速购买-加钻石"};
  const Opened bean{26, 303, "快速购买-加金豆"}, heart{88, 304, "快速购买-加体力"};
  const Case cases[] = {
      {"gold", &ControllerBase::profileDidClickedAddGold, true, 0, {gold}},
      {"gold offline", &ControllerBase::profileDidClickedAddGold, false, 0, {}},
      {"diamonds", &ControllerBase::profileDidClickedAddDiamond, true, 0, {diamond}},
      {"diamonds offline", &ControllerBase::profileDidClickedAddDiamond, false, 0, {}},
      {"beans offline", &ControllerBase::profileDidClickedAddBean, false, 0, {bean}},
      {"hearts with enough diamonds", &ControllerBase::profileDidClickedAddHeart, true, 10, {heart}},
      {"hearts with too few diamonds", &ControllerBase::profileDidClickedAddHeart, true, 5, {diamond}},
      {"hearts with the diamonds unknown", &ControllerBase::profileDidClickedAddHeart, true, std::nullopt, {diamond}},
      {"hearts offline", &ControllerBase::profileDidClickedAddHeart, false, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_->alerts().opened.clear();
    services_->login = c.login;
    gMgr().getUserManager()->setDiamond(c.diamonds);
    ((*controller_).*c.button)(*controller_);
    EXPECT_EQ(controller_->alerts().opened, c.opened);
  }
  controller_->profileDidClickedHead(*controller_);
  EXPECT_EQ(controller_->alerts().profiles, 1);
}

TEST_F(ProfileBarTest, WithoutChargeGoodsTheDialogOpensEmpty) {
  gMgr().clearManager(kGoodsManagerPath);
  gMgr().registerFactory<testsupport::NoChargeGoods, GoodsManager>(kGoodsManagerPath);
  controller_->profileDidClickedAddBean(*controller_);
  EXPECT_EQ(controller_->alerts().opened, (std::vector<RecordingAlerts::Opened>{{26, -1, "快速购买-加金豆"}}));
}

TEST_F(ProfileBarTest, ThePlayerCardAddsDeletesAndCloses) {
  auto& friends = *gMgr().getFriendManager<FriendManager>();
  auto& recorded = static_cast<RecordingFriends&>(friends);
  auto card = LayerBase::create<Card>();
  controller_->getAlertRootLayer()->addChild(card);

  // No player data yet: neither adds nor deletes.
  controller_->playerInfoAlertLayerClickedAddFriend(*card);
  controller_->playerInfoAlertLayerClickedDelFriend(*card);
  EXPECT_TRUE(recorded.applied.empty());
  EXPECT_TRUE(controller_->alerts().deleteConfirmations.empty());

  card->uid = 52001;
  controller_->playerInfoAlertLayerClickedAddFriend(*card);
  controller_->playerInfoAlertLayerClickedDelFriend(*card);
  EXPECT_EQ(recorded.applied, (std::vector<RecordingFriends::Applied>{{52001, "阿福", true}}));
  ASSERT_EQ(controller_->alerts().deleteConfirmations.size(), 1u);
  EXPECT_EQ(controller_->alerts().deleteConfirmations[0].first, pf::Table({{"nickname", "阿福"}}));
  EXPECT_EQ(controller_->alerts().deleteConfirmations[0].second, 52001);
  EXPECT_EQ(card->getParent(), controller_->getAlertRootLayer().get()) << "the card stays open";

  controller_->playerInfoAlertLayerClickedClose(*card);
  EXPECT_EQ(card->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
