#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/UmengConfig.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/controllers/PrivateHallController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "ui/scenes/HomeScene.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/scenes/SceneRegistry.h"
#include "platform/engine/Director.h"

namespace mj::fixture {

// The private hall of a running client, logged in through the login flow over the real socket as
// kOwn ("雀神<b>") to the loopback game server with its private-room service. kFriend1..kFriend7 are players the service
// knows; a case makes the ones it needs card friends. Frames run on the virtual clock.
class PrivateHallFixture : public LoginScreenFixture {
 public:
  static constexpr int kOwn = static_cast<int>(kNewUid);
  static constexpr int kFriend1 = 1000011;
  static constexpr long long kGold = 5000;
  static constexpr const char* kNickname = "雀神<b>";
  static constexpr int kFriendHearts = 40;

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    gMgr().getSTManager();  // the statistics, as the start-up makes them
    setValue(mj::kNickname, kNickname);
    // The guide has its own cases; the others start as a returning player.
    setValue(kIsPrivateGuideFinish, true);
    service = std::make_unique<testsupport::LoopbackPrivateRoomService>(*server);
    service->addPlayer(kOwn, kNickname, kGold);
    // The friends hold hearts enough to host a series of eight games for the whole desk.
    for (int i = 0; i < 7; ++i) service->addPlayer(kFriend1 + i, "牌友" + std::to_string(i + 1), 3000, 0, kFriendHearts);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    answersRecorder = std::make_unique<Answers>();
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", 5}, {"gold", kGold},
                                               {"nickname", kNickname}, {"gameId", 0}, {"roomId", 0}});
    beforeLogin();
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kGold; }));
  }
  void TearDown() override {
    service.reset();
    answersRecorder.reset();
    LoginScreenFixture::TearDown();
  }

  // The last change to the server before the player logs in (a case that answers the logins its
  // own way).
  virtual void beforeLogin() {}
  // As the parameter server switches them: a list of app versions, "0" for every version, "-1" for none.
  static void setShareWays(bool wx, bool qq, bool qc) {
    const auto versions = [](bool on) { return pf::Table{{"0", on ? "0" : "-1"}}; };
    gMgr().getOnlineParamManager()->saveParams(
        1, {{kConfigShareOpenWX, versions(wx)}, {kConfigShareOpenQQ, versions(qq)}, {kConfigShareOpenQC, versions(qc)}});
  }
  void makeFriends(int count) {
    for (int i = 0; i < count; ++i) service->makeFriends(kOwn, kFriend1 + i);
  }

  // Enters the hall without a transition and, unless told not to wait, lets the own-room and card
  // friend answers arrive (the records come 1 s later).
  void enterHall(bool waitForAnswers = true) {
    const std::size_t rooms = answered(EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO);
    const std::size_t lists = answered(EVENT_RESPONSE_CARD_FRIEND_LIST);
    ASSERT_TRUE(app_->enterScene("PrivateHallScene", std::nullopt, "", 0));
    frames(0.05);
    if (!waitForAnswers) return;
    ASSERT_TRUE(framesUntil([&] {
      return answered(EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO) > rooms && answered(EVENT_RESPONSE_CARD_FRIEND_LIST) > lists;
    }));
    frames(0.02);
  }
  static std::string sceneName() {
    auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    return scene ? scene->getSceneName() : "";
  }
  static PrivateHallController* hall() {
    auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    return scene ? dynamic_cast<PrivateHallController*>(scene->getController().get()) : nullptr;
  }
  static PrivateHallRootLayer& root() { return *hall()->getPrivateHallRootLayer(); }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(*hall()); }
  std::vector<int> dialogIds() const { return testsupport::openDialogIds(*hall()); }
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }
  pf::Table lastSent(const char* name) const { return server->receivedNamed(name).back().record; }

  std::unique_ptr<testsupport::LoopbackPrivateRoomService> service;
  // The hall's answers as they arrive.
  struct Answers : testsupport::BusRecorder {
    Answers() : BusRecorder({EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO, EVENT_RESPONSE_CARD_FRIEND_LIST,
                             EVENT_RESPONSE_PRIVATE_GAME_RECORD, EVENT_RESPONSE_PRIVATE_SEARCH_ROOM,
                             EVENT_RESPONSE_PRIVATE_PAYBACK, EVENT_RESPONSE_HEART_INFO}) {}
    std::size_t count(const std::string& name) const {
      std::size_t found = 0;
      for (const auto& event : events) found += event.first == name;
      return found;
    }
  };
  std::unique_ptr<Answers> answersRecorder;
  std::size_t answered(const std::string& name) const { return answersRecorder->count(name); }
};

}  // namespace mj::fixture
