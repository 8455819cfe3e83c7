/*
 * Calls a controller's profile-bar and player-card handlers and reads the outcome off its alert
 * stack. The goods manager returns a different goods id for each kind of charge, so the id in an
 * offer shows which charge was requested, while the friend manager keeps the requests it receives.
 * OpenDialogs turns the live stack into plain values that can be compared. Dialogs stay open
 * between calls, so the table tests pop the stack for each row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/controllers/ControllerBase.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/LayerBase.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/scenes/SceneFixture.h"
#include "support/NoChargeGoods.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// What the screen's dialog stack shows, read off the open dialogs.
struct OpenDialogs {
  // The defaulted equality lets whole vectors be compared, so an extra, missing or reordered offer
  // fails as well.
  struct Opened {
    int alertId;
    int goodsId;  // -1 without goods
    std::string reason;
    bool operator==(const Opened&) const = default;
  };
  // A reference to the live stack, not a copy: each query sees the dialogs open at that moment,
  // and the controller's alert layer must outlive this object.
  const AlertRootLayer& stack;

  // The quick-recharge offers, in opening order.
  std::vector<Opened> offers() const {
    // Dialogs of other kinds are skipped, so a network-error dialog in the stack still counts as
    // no offer.
    std::vector<Opened> found;
    for (const auto& dialog : stack.getAlertArr()) {
      if (auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(dialog)) {
        found.push_back({offer->getId().value_or(-1), offer->getGoodsData() ? offer->getGoodsData()->getId() : -1,
                         offer->getReason().value_or("")});
      }
    }
    return found;
  }
  int count(int alertId) const {
    int found = 0;
    // A dialog without an id matches no number, because an empty optional never equals an int.
    for (const auto& dialog : stack.getAlertArr()) found += dialog->getId() == alertId ? 1 : 0;
    return found;
  }
  // The open delete confirmations: the uid each will delete and its text.
  std::vector<std::pair<std::int64_t, std::string>> deleteConfirmations() const {
    std::vector<std::pair<std::int64_t, std::string>> found;
    for (const auto& dialog : stack.getAlertArr()) {
      auto confirmation = std::dynamic_pointer_cast<NormalAlertLayer>(dialog);
      // Both checks are needed: other text dialogs share the class, and only the id marks a delete
      // confirmation.
      if (!confirmation || dialog->getId() != AlertId::kConfirmDeleteFriend) continue;
      // The uid reads as 0 when the dialog carries none.
      found.emplace_back(confirmation->getFields().value("uid", std::int64_t{0}),
                         confirmation->getMessageLabel()->getString().value_or(""));
    }
    return found;
  }
};

struct ControllerWithOpeners : ControllerBase {
  OpenDialogs alerts() const { return {*getAlertRootLayer()}; }
};

// One charge goods per kind: gold 301, diamonds 302, beans 303, hearts 304 priced at 10 diamonds.
struct ChargeGoods : GoodsManager {
  // The missing amount is ignored in all four overrides; only the kind of charge shows in the
  // result.
  std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long) override { return std::make_shared<GoodsData>(301, 0); }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long) override { return std::make_shared<GoodsData>(302, 0); }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long) override { return std::make_shared<GoodsData>(303, 0); }
  // The only charge here with a diamond price, so the user's diamonds decide whether hearts can be
  // offered.
  std::shared_ptr<const GoodsData> getGoodsWithDeltaHeart(long long) override { return std::make_shared<GoodsData>(304, 10); }
};

// Records each friend request and reports it as sent. An absent uid is stored as 0, which makes
// such a request visible instead of dropping it.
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

// A player card whose uid is empty until a test sets it, like a card still waiting for its data.
// The robot flag is true so that the check notices when it is not passed on.
struct Card : PlayerInfoAlertLayerBase {
  std::optional<std::int64_t> uid;
  std::optional<std::int64_t> getUid() const override { return uid; }
  std::string getNickname() const override { return "阿福"; }
  bool getIsRobot() const override { return true; }
};

class ProfileBarTest : public fixture::SceneFixture {
 protected:
  // The managers are registered before the controller is created, so it finds these and no others
  // from its first call on.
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
  using Opened = OpenDialogs::Opened;
  using Button = void (ControllerBase::*)(NodeBase&);
  // Hearts cost 10 diamonds: a user with exactly 10 gets the heart offer, one with 5 gets the
  // diamond offer, and an unknown amount counts as too few. Offline, only beans are still offered.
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
    // Popped at the start of each row, so offers() sees only what this row's button opened.
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    services_->login = c.login;
    gMgr().getUserManager()->setDiamond(c.diamonds);
    ((*controller_).*c.button)(*controller_);
    EXPECT_EQ(controller_->alerts().offers(), c.opened);
  }
  controller_->getAlertRootLayer()->popAllAlertLayer(true);  // the offline case's network-error dialog
  // The login is still off from the last row, so this also shows that the head opens the details
  // without one.
  controller_->profileDidClickedHead(*controller_);
  EXPECT_EQ(controller_->alerts().count(AlertId::kDetailedInfoAlertLayer), 1);
}

// With no charge goods to sell, neither the plus buttons nor the not-enough dialogs may open
// anything, not even an empty dialog.
TEST_F(ProfileBarTest, WithoutChargeGoodsNoOfferOpens) {
  gMgr().clearManager(kGoodsManagerPath);
  gMgr().registerFactory<testsupport::NoChargeGoods, GoodsManager>(kGoodsManagerPath);
  services_->login = true;
  // The login and 100 diamonds rule out other reasons for a missing offer, so the absent goods
  // alone are what is tested.
  gMgr().getUserManager()->setDiamond(100);
  auto& stack = *controller_->getAlertRootLayer();
  using Opener = std::function<void()>;
  const std::pair<const char*, Opener> openers[] = {
      {"gold plus", [&] { controller_->profileDidClickedAddGold(*controller_); }},
      {"diamond plus", [&] { controller_->profileDidClickedAddDiamond(*controller_); }},
      {"bean plus", [&] { controller_->profileDidClickedAddBean(*controller_); }},
      {"heart plus", [&] { controller_->profileDidClickedAddHeart(*controller_); }},
      {"gold short", [&] { PayAlertOpeners(stack).showGoldNotenough(pf::Table::object(), 500); }},
      {"beans short", [&] { PayAlertOpeners(stack).showGoldNotenough({{"isSingle", true}}, 500); }},
      {"diamonds short", [&] { PayAlertOpeners(stack).showDiamondNotenoughAlert(20); }},
      {"arena gold short", [&] { PayAlertOpeners(stack).showArenaGoldNotEnoughAlert(500, "竞技场-邀请组队"); }},
      {"a row without goods", [&] { PayAlertOpeners(stack).showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough, nullptr, "金币不足"); }},
  };
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    open();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // stack.
    EXPECT_TRUE(stack.getAlertArr().empty()) << "opened dialog " << stack.getAlertArr().front()->getId().value_or(-1);
    // Clears up after a failed row, so one wrong dialog does not make the rows after it fail too.
    stack.popAllAlertLayer(true);
  }
}

// Runs the same two handlers first without and then with a uid. Adding sends its request at once,
// while deleting only opens a confirmation that holds the uid.
TEST_F(ProfileBarTest, ThePlayerCardAddsDeletesAndCloses) {
  auto& friends = *gMgr().getFriendManager<FriendManager>();
  // The cast holds because SetUp registered RecordingFriends as the factory for this manager.
  auto& recorded = static_cast<RecordingFriends&>(friends);
  auto card = LayerBase::create<Card>();
  controller_->getAlertRootLayer()->addChild(card);

  // No player data yet: neither adds nor deletes.
  controller_->playerInfoAlertLayerClickedAddFriend(*card);
  controller_->playerInfoAlertLayerClickedDelFriend(*card);
  EXPECT_TRUE(recorded.applied.empty());
  EXPECT_TRUE(controller_->alerts().deleteConfirmations().empty());

  card->uid = 52001;
  controller_->playerInfoAlertLayerClickedAddFriend(*card);
  controller_->playerInfoAlertLayerClickedDelFriend(*card);
  // One entry only: the delete handler sends no request of its own, and the earlier call without a
  // uid left nothing behind.
  EXPECT_EQ(recorded.applied, (std::vector<RecordingFriends::Applied>{{52001, "阿福", true}}));
  const auto confirmations = controller_->alerts().deleteConfirmations();
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0].first, 52001);
  EXPECT_NE(confirmations[0].second.find("阿福"), std::string::npos) << confirmations[0].second;
  EXPECT_EQ(card->getParent(), controller_->getAlertRootLayer().get()) << "the card stays open";

  controller_->playerInfoAlertLayerClickedClose(*card);
  // Closing detaches the card from the alert layer; the local pointer keeps it alive, so its
  // parent can still be read.
  EXPECT_EQ(card->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
