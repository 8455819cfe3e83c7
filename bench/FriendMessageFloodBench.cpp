// A friend's messages flooding in: 2,500 to 10,000 pushes into a conversation of 500, fed to the
// socket client in the pieces one receive tick reads, each tick followed by its frame (which runs
// the conversation's save). The time per message must stay the same as the flood grows (the
// fitted complexity is O(N)), and no tick may take over 50 ms (the counter worst_tick_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/base/SocketTCP.h"
#include "services/network/proto/Proto.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/sproto/SprotoHost.h"
#include "support/SourceTree.h"

namespace {

constexpr std::int64_t kPlayer = 81;
constexpr std::int64_t kAmy = 91;

// This thread's processor time, so a loaded machine's preemptions do not count.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::filesystem::path benchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / "mjbench-chat-flood";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// `count` framed message pushes from Amy, ids "<prefix>0"..., one second apart.
std::string pushes(int count, const std::string& prefix) {
  pf::SprotoHost server(mj::getProto().socket_c2s);
  server.attach(mj::getProto().socket_s2c);
  std::string out;
  for (int i = 0; i < count; ++i) {
    const pf::Table message{{"msgId", prefix + std::to_string(i)}, {"fromuid", kAmy},  {"touid", kPlayer},
                            {"msgType", 1},                         {"time", 1600000000 + i},
                            {"content", "今天打几圈？第" + std::to_string(i) + "句"}};
    out += *mj::SocketClient::frame(server.request(mj::ON_FRIEND_SEND_MESSAGE, message).value());
  }
  return out;
}

struct World {
  World() {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
    pf::Director::reset();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
    pf::FileUtils::getInstance().setWritablePath(benchFolder().string() + "/");
    mj::loadMsgManager();
    mj::VKData()[mj::kUid] = kPlayer;
    mj::gMgr().getFriendManager()->setFriendDataList({mj::FriendData::create(pf::Table{{"uid", kAmy}, {"nickname", "阿美"}})});
    mj::gMgr().initPublishListener();
    // The conversation holds 500 messages already.
    mj::gSocketClient().onData(pushes(500, "old"));
  }
  ~World() {
    mj::resetManagerRegistry();
    pf::setPlatformLogSink(nullptr);
  }
};

void BM_FriendMessageFloodIntoAFullConversation(benchmark::State& state) {
  World world;
  const int count = static_cast<int>(state.range(0));
  double worstTick = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string stream = pushes(count, "r" + std::to_string(round++) + "-");
    state.ResumeTiming();
    for (std::size_t at = 0; at < stream.size(); at += mj::SocketTCP::kReadAhead) {
      const double start = threadMs();
      mj::gSocketClient().onData(stream.substr(at, mj::SocketTCP::kReadAhead));
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
      worstTick = std::max(worstTick, threadMs() - start);
    }
    // What did not fit the frames' budgets is handled on the frames that follow.
    while (mj::gSocketClient().getBacklog() > 0) {
      const double start = threadMs();
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
      worstTick = std::max(worstTick, threadMs() - start);
    }
  }
  const auto kept = mj::gMgr().getMessageRecordManager()->getMessageRecordByUid(kAmy).size();
  if (kept != mj::MessageRecordManager::kMaxRecords) state.SkipWithError("the conversation is not full");
  state.counters["worst_tick_ms"] = worstTick;
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_FriendMessageFloodIntoAFullConversation)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
