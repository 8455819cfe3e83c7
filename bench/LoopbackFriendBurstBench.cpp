// A first burst of 1,237 friend messages, pushed at once by the game server through the real socket
// into the running client: started as the program starts, logged in against a loopback game server,
// on the home screen (argument 0), with the friends window open (1), or with the conversation with
// that friend open beside it (2). Each frame is the
// director's step and a software drawing of the screen; the counter longest_frame_ms is the longest
// frame from the first push until every message is stored, saved and acknowledged. Target: no
// frame over 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppMain.h"
#include "app/boot/Boot.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/login/LoginManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/StateFileConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/HomeScene.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/FriendListView.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/hall/LoopbackFriends.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"
#include "support/WholeAppReset.h"

namespace {

constexpr const char* kSalt = "fb73bf854fd957e79e4eb54f1cbb3099";
constexpr std::int64_t kOwn = 1000001;
constexpr std::int64_t kAmy = 4100001;
constexpr int kBurst = 1237;
constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kServerTime = 1600000000;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::filesystem::path freshFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / "mjbench-friend-burst";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "network");
  return folder;
}

mj::FriendManager& friends() { return *mj::gMgr().getFriendManager(); }

// Every global back to its first state, and the message schemas found, before the server is made.
struct CleanStart {
  CleanStart() {
    testsupport::resetWholeApp();
    testsupport::useSourceResources();
  }
};

// The client as the program starts it, pointed by its data folder's server settings at a loopback
// game server that answers the guest login, the player's record and the friends' requests.
class ClientWorld : CleanStart {
 public:
  ClientWorld() : folder_(freshFolder()), server_({"127.0.0.1"}, kSalt), script_(server_) {
    pf::FileUtils::reset();
    const pf::Table account = {{"code", 200},       {"sysTime", kServerTime},    {"uid", kOwn},
                               {"password", "pw"},  {"ip", "127.0.0.1"},         {"port", server_.tcpPort()},
                               {"http", server_.httpPort()}, {"token", "tok"},   {"isGuest", true},
                               {"registerTime", kServerTime - 86400}};
    server_.setAnswer(mj::REQUEST_USER_REGISER, account);
    server_.setAnswer(mj::REQUEST_USER_LOGIN, account);
    server_.setAnswer(mj::REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", 5}, {"gold", 50000},
                                                   {"nickname", "雀神"}, {"gameId", 0}, {"roomId", 0}});
    script_.addPlayer({{"uid", kAmy}, {"nickname", "竹林"}, {"sex", 1}, {"lv", 12}, {"status", 0}});
    script_.befriend(kOwn, kAmy);
    const pf::Table settings = {{"loginHttpIp1", "127.0.0.1"}, {"loginHttpIp2", "127.0.0.1"},
                                {"loginHttpPort", server_.httpPort()}, {"resourceHttpIp", "127.0.0.1"},
                                {"resourceHttpPort", server_.httpPort()}, {"signSalt", kSalt}};
    std::ofstream(folder_ / "network" / "servers.json") << settings.dump(2);
    pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
    pf::FileUtils::getInstance().setWritablePath(folder_.string() + "/");
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    started_ = mj::Boot(mj::Boot::Options{}).start([] { mj::AppMain::start(); });
    renderer_ = pf::SdlRenderer::createOffscreen(1138, 640);
  }
  ~ClientWorld() {
    renderer_.reset();
    testsupport::resetWholeApp();
    std::filesystem::remove_all(folder_);
  }
  ClientWorld(const ClientWorld&) = delete;
  ClientWorld& operator=(const ClientWorld&) = delete;

  bool started() const { return started_; }

  // The server's traffic, then one frame of the client; returns the client's frame time.
  double frame() {
    server_.poll(0);
    const auto start = std::chrono::steady_clock::now();
    pf::Director::getInstance().mainLoopStep(kFrame);
    if (auto scene = pf::Director::getInstance().getRunningScene()) pf::SceneRenderer::drawFrame(*renderer_, *scene);
    const double ms = msSince(start);
    server_.poll(0);
    return ms;
  }
  bool framesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) {
      frame();
      server_.poll(1);
    }
    return done();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }

  // Logged in, on the home screen, with the friend list answered.
  bool atHome() {
    return framesUntil([] {
      auto* home = dynamic_cast<mj::HomeScene*>(pf::Director::getInstance().getRunningScene().get());
      return home && mj::gMgr().getLoginManager()->getIsLogin() && friends().isFriend(kAmy);
    }, 3000);
  }
  // The friends window, and with `chat` the conversation with the friend beside it, as the
  // player's taps open them.
  bool openFriendsWindow(bool chat) {
    auto* home = dynamic_cast<mj::HomeScene*>(pf::Director::getInstance().getRunningScene().get());
    if (!home || !home->getController()) return false;
    auto layer = std::dynamic_pointer_cast<mj::FriendLayer>(home->getController()->getAlertRootLayer()->openView(
        "FriendLayer", {mj::AlertId::kFriendLayer, pf::Table::object(), nullptr}, true));
    if (!layer) return false;
    frames(60);
    if (!chat) return true;
    const auto& list = layer->getFriendTableView();
    auto cell = std::dynamic_pointer_cast<mj::FriendCell>(list->getTableView()->cellAtIndex(0));
    if (!cell) return false;
    layer->friendListCellDidClickedChat(*list, *cell);
    return layer->getChatUid() == kAmy;
  }

  void pushBurst() {
    for (int i = 0; i < kBurst; ++i) {
      script_.say(kAmy, kOwn, "burst-" + std::to_string(i), kServerTime + i, "今天打几圈？第" + std::to_string(i) + "句");
    }
  }
  bool burstTakenIn() {
    return friends().getFriendMessageRecordByUid(kAmy).size() >= std::min<std::size_t>(kBurst, mj::MessageRecordManager::kMaxRecords) &&
           script_.ackedBy(kOwn).size() >= static_cast<std::size_t>(kBurst);
  }
  // What the conversation's file holds.
  std::size_t savedRecords() const {
    auto file = mj::GameState::create(mj::StateFileConfig::kDataXXTEAKey(), mj::MessageRecordManager::filePathOf(kAmy),
                                      mj::StateFileConfig::kDataSecretKey());
    const std::optional<pf::Table> list = file->load();
    return list && list->is_array() ? list->size() : 0;
  }

 private:
  std::filesystem::path folder_;
  testsupport::LoopbackGameServer server_;
  testsupport::LoopbackFriends script_;
  std::unique_ptr<pf::SdlRenderer> renderer_;
  bool started_ = false;
};

void BM_FriendBurstIntoTheRunningClient(benchmark::State& state) {
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClientWorld world;
    if (!world.started() || !world.atHome()) {
      state.SkipWithError("the client did not reach the home screen logged in");
      break;
    }
    if (state.range(0) > 0 && !world.openFriendsWindow(state.range(0) == 2)) {
      state.SkipWithError("the friends window did not open");
      break;
    }
    world.frames(120);  // the fly-in and the window's opening are over
    state.ResumeTiming();
    world.pushBurst();
    for (int i = 0; i < 2000 && !world.burstTakenIn(); ++i, ++frames) longest = std::max(longest, world.frame());
    for (int i = 0; i < 12; ++i, ++frames) longest = std::max(longest, world.frame());  // the save runs
    state.PauseTiming();
    if (!world.burstTakenIn()) state.SkipWithError("the burst was not all stored and acknowledged");
    if (world.savedRecords() != mj::MessageRecordManager::kMaxRecords) state.SkipWithError("the conversation was not saved");
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FriendBurstIntoTheRunningClient)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
