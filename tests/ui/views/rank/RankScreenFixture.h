#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "support/LocalZone.h"
#include "support/hall/LoopbackRanks.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/views/activity/ActivityViews.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"
#include "ui/views/rank/RankTableCell.h"
#include "ui/views/rank/RankAlertLayer.h"
#include "ui/views/rank/RankViews.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "support/SourceTree.h"

namespace mj::fixture {

// A running client logged in over the real socket to the loopback game server, which runs the
// leaderboard script filled with its sample tournament (one model, three rounds around now, the
// middle one running, thirty places each). Frames run on the virtual clock; the device clock moves
// with it.
class RankScreenFixture : public LoginScreenFixture {
 public:
  static constexpr int kModel = 101;
  static constexpr int kRound1 = 1010701;
  static constexpr int kRound2 = 1010702;
  static constexpr int kRound3 = 1010703;
  static constexpr int kTotal = 1010700;

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/image/", "res/image/icon/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    VKTime::setDeviceClock([this] { return kDeviceTime + shift + static_cast<std::int64_t>(now()); });
    services->login = true;
    ranks = std::make_unique<testsupport::LoopbackRanks>(*server);
  }
  void TearDown() override {
    ranks.reset();
    LoginScreenFixture::TearDown();
  }

  // Logged in on a plain screen with the sample tournament loaded: info, profile, model, rounds.
  // `adjust` changes the sample before the client asks for it.
  void logInWithTournament(const pf::Table& profile = pf::Table::object(), const std::function<void()>& adjust = {}) {
    pf::Table rows = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json"));
    gMgr().getItemManager()->setItemConfig(rows);
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigYhfOpen, "1"}, {kConfigShenHeOpen, "0"}});
    gMgr().getRankManager();
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(framesUntil([] { return VKData().contains(kUid); }));
    ASSERT_TRUE(app_->enterScene("TitleScene", std::nullopt, "", 0));
    frames(0.3);
    ranks->fillSample(VKTime::GetCurrentTime());
    ranks->profile = profile;
    if (adjust) adjust();
    ASSERT_TRUE(matches().requestGetInfoCnofig().ok);
    ASSERT_TRUE(framesUntil([] { return matches().getRoundDataArrWithModelId(kModel) != nullptr; }));
    frames(0.2);
  }
  static RankmatchManager& matches() { return *gMgr().getRankmatchManager(); }
  static ControllerBase& controller() { return *running<SceneBase>()->getController(); }
  static AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  template <class Dialog>
  static std::shared_ptr<Dialog> open() {
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }
  std::shared_ptr<RankAlertLayer> openBoard(int tabId) {
    RankmatchAlertOpeners(alerts()).showRankAlert(tabId);
    frames(0.3);
    return open<RankAlertLayer>();
  }
  void tapOn(const pf::Node& node, double seconds = 0.1) {
    testsupport::tap(node);
    frames(seconds);
  }
  std::size_t asked(const char* name) const { return server->receivedNamed(name).size(); }

  // What a tap at a screen point of a row opens, closed again after: each new player card by its
  // player's uid, every other new dialog as 0.
  std::vector<std::int64_t> opensByTapAt(const RankTableCell& row, const pf::Vec2& inside) {
    const std::size_t before = alerts().getAlertArr().size();
    testsupport::tapAt(row, inside);
    frames(0.3);
    std::vector<std::int64_t> opened;
    const auto shown = alerts().getAlertArr();
    for (std::size_t i = before; i < shown.size(); ++i) {
      auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayerBase>(shown[i]);
      opened.push_back(card ? card->getUid().value_or(-1) : 0);
      if (auto dialog = std::dynamic_pointer_cast<AlertLayerBase>(shown[i])) dialog->hide(false);
    }
    frames(0.3);
    return opened;
  }
  // Taps where a player taps a row: its head, name, the lower half on either side and the upper right
  // each open the card of the row's player alone; the prize icon opens its item card alone.
  void expectRowTapsOpen(const RankTableCell& row, std::int64_t uid) {
    const pf::Size size = row.getContentSize();
    const RankRowParts& parts = row.getParts();
    auto centreOf = [&](const pf::Node& part) {
      const pf::Size own = part.getContentSize();
      return row.convertToNodeSpace(part.convertToWorldSpace(pf::Vec2(own.width / 2, own.height / 2)));
    };
    struct Case {
      const char* what;
      pf::Vec2 inside;
      std::vector<std::int64_t> opens;
    };
    const Case cases[] = {
        {"head", centreOf(*parts.head), {uid}},
        {"name", centreOf(*parts.nickname), {uid}},
        {"lower left", pf::Vec2(size.width * 0.3f, size.height * 0.15f), {uid}},
        {"lower right", pf::Vec2(size.width * 0.6f, size.height * 0.15f), {uid}},
        {"upper right", pf::Vec2(size.width * 0.6f, size.height * 0.85f), {uid}},
        {"prize", centreOf(*parts.award), {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(opensByTapAt(row, c.inside), c.opens) << c.what;
  }

  // Rounds of the sample by their start and end, in seconds from now.
  void roundTimes(const std::vector<std::pair<int, int>>& times) {
    const std::int64_t at = VKTime::GetCurrentTime();
    for (std::size_t i = 0; i < times.size(); ++i) {
      pf::Table& round = ranks->rounds[kModel][i];
      round["startTime"] = clockOf(at + times[i].first);
      round["endTime"] = clockOf(at + times[i].second);
    }
  }
  static std::string clockOf(std::int64_t at) {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
  }

  std::int64_t shift = 0;  // seconds the device clock runs ahead of the virtual clock
  testsupport::LocalZone zone;
  std::unique_ptr<testsupport::LoopbackRanks> ranks;
};

}  // namespace mj::fixture
