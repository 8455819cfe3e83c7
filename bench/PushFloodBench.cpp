// A server floods the running home screen with small pushes (a friend's online state) through the
// real socket: 10,000 (or 2,000) a second for 60 s, its heartbeat every 5 s, the developer log on.
// The loop runs in real time at up to 60 frames a second; a frame is a director step and a software
// drawing, timed alone (the server's work between frames is not) in this thread's processor time,
// so that other programs on a loaded machine do not count (the wall time's longest is shown too),
// and the clocks move on by the real time that passed. Targets: no frame over 50 ms
// (longest_frame_ms, share_over_50ms), every heartbeat heard within the watchdog's check
// (missed_checks 0) and the connection kept (dropped 0), every push handled in order.
//
// A second run floods it with large pushes instead: 200 KiB every frame (four friend states of
// 50 KiB each, a frame holding at most 64 KiB) for 10 s, then one small push. delay_after_flood_s
// is the time that last push takes to reach the player: how fast a backlog drains once the flood
// stops. Target: a few seconds, the handling keeping within its budget (longest_frame_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <time.h>
#include <unistd.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/Log.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/home/HomeRootLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "app/AppComposition.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/ResourcePaths.h"
#include "support/WholeAppReset.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kPlayer = 81;
constexpr std::int64_t kAmy = 91;
constexpr double kFrame = 1.0 / 60;
const void* const kOwner = &kOwner;

// This thread's processor time, so that a loaded machine's preemptions do not count.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::filesystem::path logFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / ("mjbench-push-flood-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The client as it starts, the home screen running, logged in on a loopback server.
struct FloodWorld {
  FloodWorld() : folder(logFolder()) {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
    testsupport::resetWholeApp();
    mj::AppComposition::wire();  // the client as it starts
    testsupport::useSourceResources();
    pf::FileUtils::getInstance().setWritablePath(folder.string() + "/");
    const std::string logs = folder.string() + "/";
    mj::Log::load().setUserDataPathProvider([logs] { return logs; });
    server = std::make_unique<testsupport::LoopbackGameServer>(std::vector<std::string>{"127.0.0.1"},
                                                               mj::buildConfig().SignSalt);
    mj::loadMsgManager();
    mj::VKData()[mj::kUid] = kPlayer;
    mj::gMgr().getFriendManager()->setFriendDataList({mj::FriendData::create(pf::Table{{"uid", kAmy}, {"nickname", "阿美"}})});
    mj::gMgr().initPublishListener();
    auto& director = pf::Director::getInstance();
    director.setFrameSize(pf::Size(1138, 640));
    scene = pf::Scene::create();
    scene->addChild(std::make_shared<mj::HomeRootLayer>());
    director.runWithScene(scene);
    renderer = pf::SdlRenderer::createOffscreen(1138, 640);
    director.mainLoopStep(static_cast<float>(kFrame));
    pf::SceneRenderer::drawFrame(*renderer, *scene);
  }
  ~FloodWorld() {
    scene.reset();
    server.reset();
    testsupport::resetWholeApp();
    pf::setPlatformLogSink(nullptr);
    std::filesystem::remove_all(folder);
  }

  // Gives the loopback traffic a moment, then moves the clocks on by dt.
  void step(float dt) {
    server->poll(1);
    pf::Director::getInstance().getScheduler().update(dt);
    server->poll(1);
  }

  // Connects and authenticates, as the login does; false when that fails.
  bool logIn() {
    bool connected = false, answered = false;
    if (!mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; })) return false;
    for (int i = 0; i < 400 && !(connected && server->clientConnected()); ++i) step(0.25f);
    auto auth = std::make_shared<mj::RequestBase>(pf::Table{{"uid", kPlayer}, {"token", "t"}},
                                                  [&](mj::RequestBase&) { answered = true; }, mj::REQUEST_CONNECT_ENTRY);
    if (!connected || !mj::gSocketClient().sendGameServer(auth).ok) return false;
    for (int i = 0; i < 400 && !answered; ++i) step(0.01f);
    return answered;
  }

  std::filesystem::path folder;
  std::unique_ptr<testsupport::LoopbackGameServer> server;
  std::shared_ptr<pf::Scene> scene;
  std::unique_ptr<pf::SdlRenderer> renderer;
};

void BM_PushFloodIntoTheHomeScreen(benchmark::State& state) {
  const double rate = static_cast<double>(state.range(0));
  const double seconds = static_cast<double>(state.range(1));
  FloodWorld world;
  if (!world.logIn()) {
    state.SkipWithError("no login on the loopback server");
    return;
  }
  std::int64_t handled = 0, outOfOrder = 0;
  mj::regMsg(kOwner, [&](const std::string&, const mj::BusPayload& p) {
    if (p.data["data"]["exp"].get<std::int64_t>() != handled) ++outOfOrder;
    ++handled;
  }, mj::ON_FRIEND_STATUS);
  double droppedAt = -1;
  mj::regMsg(kOwner, [&](const std::string&, const mj::BusPayload&) { droppedAt = 0; }, mj::EVENT_SOCKET_CLOSE);

  const auto start = Clock::now();
  auto since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
  world.server->startHeartbeats([&] { return since(Clock::now()); });
  std::int64_t sent = 0;
  double longest = 0, longestWall = 0, over50 = 0, timeOver50 = 0;
  int frames = 0, missedChecks = 0;
  std::optional<bool> heard = mj::gSocketClient().getNetDelayStatus();
  for (auto _ : state) {
    auto last = Clock::now();
    while (since(Clock::now()) < seconds && droppedAt < 0) {
      // The server's share of the frame: the pushes due by now, then its heartbeat when due.
      const auto due = static_cast<std::int64_t>(rate * since(Clock::now()));
      std::string bytes;
      for (; sent < due; ++sent) {
        bytes += world.server->pushFrame(mj::ON_FRIEND_STATUS, pf::Table{{"uid", kAmy}, {"exp", sent}, {"lv", 3}});
      }
      if (!bytes.empty()) world.server->sendRaw(bytes);
      world.server->poll(0);

      const auto frameStart = Clock::now();
      const double cpuStart = threadMs();
      const float dt = static_cast<float>(std::chrono::duration<double>(frameStart - last).count());
      last = frameStart;
      pf::Director::getInstance().mainLoopStep(dt);
      pf::SceneRenderer::drawFrame(*world.renderer, *world.scene);
      const double ms = threadMs() - cpuStart;
      longest = std::max(longest, ms);
      longestWall = std::max(longestWall, std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
      if (ms > 50) {
        ++over50;
        timeOver50 += ms / 1000;
      }
      ++frames;
      const auto status = mj::gSocketClient().getNetDelayStatus();
      if (status == false && heard != false) ++missedChecks;
      heard = status;
      if (droppedAt == 0) droppedAt = since(Clock::now());
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)));
    }
  }
  // What is still on its way once the flood stops is handled within a few seconds.
  const auto drainStart = Clock::now();
  while (droppedAt < 0 && handled < sent && std::chrono::duration<double>(Clock::now() - drainStart).count() < 10) {
    world.server->poll(0);
    pf::Director::getInstance().mainLoopStep(static_cast<float>(kFrame));
  }
  mj::unregAllMsg(kOwner);
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame_wall_ms"] = longestWall;
  state.counters["share_over_50ms"] = frames ? over50 / frames : 0;
  state.counters["seconds_in_frames_over_50ms"] = timeOver50;
  state.counters["frames"] = frames;
  state.counters["missed_checks"] = missedChecks;
  state.counters["dropped"] = droppedAt >= 0 ? 1 : 0;
  state.counters["dropped_at_s"] = droppedAt;
  state.counters["pushes_sent"] = static_cast<double>(sent);
  state.counters["pushes_handled"] = static_cast<double>(handled);
  state.counters["out_of_order"] = static_cast<double>(outOfOrder);
}
BENCHMARK(BM_PushFloodIntoTheHomeScreen)
    ->Args({10000, 60})
    ->Args({2000, 60})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_BigPushFloodThenOnePush(benchmark::State& state) {
  constexpr double kFloodSeconds = 10;
  constexpr int kPushesPerFrame = 4;
  constexpr std::int64_t kLast = -1;
  constexpr double kGiveUpSeconds = 300;
  FloodWorld world;
  if (!world.logIn()) {
    state.SkipWithError("no login on the loopback server");
    return;
  }
  std::optional<Clock::time_point> lastHandled;
  std::int64_t handled = 0;
  mj::regMsg(kOwner, [&](const std::string&, const mj::BusPayload& p) {
    ++handled;
    if (p.data["data"]["exp"].get<std::int64_t>() == kLast) lastHandled = Clock::now();
  }, mj::ON_FRIEND_STATUS);
  const std::string big = world.server->pushFrame(
      mj::ON_FRIEND_STATUS, pf::Table{{"uid", kAmy}, {"exp", 0}, {"city", std::string(50 * 1024, 'c')}});
  std::string perFrame;
  for (int i = 0; i < kPushesPerFrame; ++i) perFrame += big;

  const auto start = Clock::now();
  auto since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
  world.server->startHeartbeats([&] { return since(Clock::now()); });
  std::optional<Clock::time_point> lastSent;
  double longest = 0;
  int frames = 0;
  std::int64_t sent = 0;
  double floodBytes = 0;
  for (auto _ : state) {
    auto last = Clock::now();
    while (!lastHandled && since(Clock::now()) < kFloodSeconds + kGiveUpSeconds) {
      if (since(Clock::now()) < kFloodSeconds) {
        world.server->sendRaw(perFrame);
        sent += kPushesPerFrame;
        floodBytes += static_cast<double>(perFrame.size());
      } else if (!lastSent) {
        world.server->push(mj::ON_FRIEND_STATUS, pf::Table{{"uid", kAmy}, {"exp", kLast}, {"lv", 3}});
        lastSent = Clock::now();
        ++sent;
      }
      world.server->poll(0);
      const auto frameStart = Clock::now();
      const double cpuStart = threadMs();
      pf::Director::getInstance().mainLoopStep(static_cast<float>(std::chrono::duration<double>(frameStart - last).count()));
      last = frameStart;
      pf::SceneRenderer::drawFrame(*world.renderer, *world.scene);
      longest = std::max(longest, threadMs() - cpuStart);
      ++frames;
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)));
    }
  }
  mj::unregAllMsg(kOwner);
  state.counters["delay_after_flood_s"] = lastHandled && lastSent ? std::chrono::duration<double>(*lastHandled - *lastSent).count() : -1;
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = frames;
  state.counters["pushes_sent"] = static_cast<double>(sent);
  state.counters["pushes_handled"] = static_cast<double>(handled);
  state.counters["flood_MB"] = floodBytes / 1e6;
}
BENCHMARK(BM_BigPushFloodThenOnePush)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
