#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackGoldHall.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "support/hall/LoopbackWallet.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/OwnSeatPlay.h"

namespace mj::fixture {

// A client against the local hall's gold tables on the loopback server (LoopbackGoldHall, with the
// bag and balances it pays into): room 2022 of hall 202, three other players, the player the banker. The profile names the room of a round that runs, so that
// a player who comes back is given his table, and the level the test sets. The statistics go to
// the server too, each event as it comes.
class GoldTableFixture : public LoginScreenFixture {
 protected:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr long long kGold = 20000;
  static constexpr int kRoom = 2022;

  void SetUp() override {
    LoginScreenFixture::SetUp();
    bag = std::make_unique<testsupport::LoopbackBagScript>(*server);
    rooms = std::make_unique<testsupport::LoopbackPrivateRoomService>(*server);
    wallet = std::make_unique<testsupport::LoopbackWallet>(*server, *bag, *rooms);
    gold = std::make_unique<testsupport::LoopbackGoldHall>(*server, *wallet, [](int) { return std::string("雀友"); });
    bag->setCount(kOwn, ItemId::kGold, kGold);
    for (const char* name : {REQUEST_USER_SELF_INFO, REQUEST_USER_INFO}) {
      server->setAnswerer(name, [this](const testsupport::LoopbackGameServer::Received&) {
        return pf::Table{{"code", 200}, {"uid", kOwn}, {"lv", level}, {"gold", kGold}, {"nickname", "雀友"},
                         {"gameId", 0}, {"roomId", gold->runningRoomOf(kOwn).value_or(0)}};
      });
    }
    gMgr().initPublishListener();
    gMgr().getSTManager();  // as at start-up: the statistics are there before anything reports
  }
  void TearDown() override {
    gold.reset();
    wallet.reset();
    rooms.reset();
    bag.reset();
    LoginScreenFixture::TearDown();
  }
  // Registered and logged in, with the profile's gold.
  void logInWithGold() {
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kGold; }));
  }
  // The table screen of room 2022, entered with no round yet.
  void enterTheTable() {
    ASSERT_TRUE(gMgr().getGameOnlineManager()->enterRoomWithId(202, kRoom, false).has_value());
    ASSERT_TRUE(app_->enterScene("GameOnlineScene", std::nullopt, "", 0));
    frames(0.5);
  }
  // The round of room 2022 dealt: the own seat is to let go of its drawn tile.
  void playUntilTheOwnTurn() {
    ASSERT_NO_FATAL_FAILURE(enterTheTable());
    ASSERT_TRUE(gMgr().getGameOnlineManager()->startGame());
    ASSERT_TRUE(framesUntil([&] { return OwnSeatPlay::round() != nullptr; }));
    ASSERT_TRUE(framesUntil([&] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000))
        << "the deal is over and the own seat may let go";
  }
  static GameControllerBase& table() { return *OwnSeatPlay::controller(); }
  // The labels of the statistics events of that id that reached the resource server, without the
  // gold in front.
  std::vector<std::string> statisticsSent(int id) const {
    std::vector<std::string> labels;
    for (const auto& post : server->receivedNamed(REQUEST_EVENT)) {
      for (const pf::Table& event : post.record.value("events", pf::Table::array())) {
        if (event.value("id", 0) != id) continue;
        const std::string label = event.value("label", "");
        labels.push_back(label.substr(label.find(';') + 1));
      }
    }
    return labels;
  }

  std::unique_ptr<testsupport::LoopbackBagScript> bag;
  std::unique_ptr<testsupport::LoopbackPrivateRoomService> rooms;
  std::unique_ptr<testsupport::LoopbackWallet> wallet;
  std::unique_ptr<testsupport::LoopbackGoldHall> gold;
  int level = 5;
};

}  // namespace mj::fixture
