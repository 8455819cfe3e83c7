// The developer build's log under a flood of pushes: 10,000 small seat pushes a second for 10 s,
// handed to the socket client of the client as it starts, at a table (its seat driver and robots
// listening), a frame's share (1/60 s) at a time, each followed by its frame. Every family logs as
// in a developer build, into a log file in a temporary folder. The counters are the system calls
// that write (the process's own count in /proc/self/io) per push and per log line, and the bytes
// logged per byte pushed. Targets: far below one write per line, and well below one byte logged
// per byte pushed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppComposition.h"
#include "services/ManagerRegistry.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/proto/Proto.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/sproto/SprotoHost.h"
#include "support/SourceTree.h"
#include "support/WholeAppReset.h"
#include "table/seat/SeatManager.h"

namespace {

constexpr int kPushesPerSecond = 10000;
constexpr int kSeconds = 10;
constexpr int kFramesPerSecond = 60;

// The write system calls this process has made so far.
long long writeCalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "syscw:") return value;
  }
  return -1;
}

std::filesystem::path benchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  return base / "mjbench-log-flood";
}

std::string pushes(int count) {
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
  pf::SprotoHost server(mj::getProto().socket_c2s);
  server.attach(mj::getProto().socket_s2c);
  const std::string frame = *mj::SocketClient::frame(server.request(mj::ON_SEAT_HOST, pf::Table{{"uid", 1001}}).value());
  std::string out;
  for (int i = 0; i < count; ++i) out += frame;
  return out;
}

void BM_DeveloperLogUnderAPushFlood(benchmark::State& state) {
  testsupport::resetWholeApp();
  mj::AppComposition::wire();
  const std::string piece = pushes(kPushesPerSecond / kFramesPerSecond);  // a frame's share
  const std::filesystem::path folder = benchFolder();
  mj::applyBuildSwitches(false);
  mj::gMgr().initPublishListener();  // the table's push listeners, as at start-up
  mj::gMgr().getSeatManager();       // the seat driver, and the robots with it
  pf::Scheduler& frames = pf::Director::getInstance().getScheduler();
  long long writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    mj::Log::reset();
    std::filesystem::remove_all(folder);  // each run writes a file of its own
    std::filesystem::create_directories(folder);
    mj::Log::load().setUserDataPathProvider([folder] { return folder.string() + "/"; });
    mj::print_socket("the flood starts");  // the file is open before the count starts
    mj::Log::get()->flush();
    const long long before = writeCalls();
    state.ResumeTiming();
    for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) {
      mj::gSocketClient().onData(piece);
      frames.update(1.0f / kFramesPerSecond);
    }
    while (mj::gSocketClient().getBacklog() > 0) frames.update(1.0f / kFramesPerSecond);
    mj::Log::get()->flush();
    state.PauseTiming();
    writes += writeCalls() - before;
    state.ResumeTiming();
  }
  const std::string path = mj::Log::get()->getFilePath();
  mj::Log::reset();
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') - 1);
  const double runs = static_cast<double>(state.iterations());
  const double pushed = static_cast<double>(piece.size()) * kSeconds * kFramesPerSecond;
  const double pushCount = static_cast<double>(kPushesPerSecond / kFramesPerSecond) * kSeconds * kFramesPerSecond;
  state.counters["writes_per_push"] = static_cast<double>(writes) / (runs * pushCount);
  state.counters["writes_per_line"] = static_cast<double>(writes) / (runs * lines);
  state.counters["lines_per_push"] = lines / pushCount;
  state.counters["log_bytes_per_push_byte"] = static_cast<double>(text.size()) / pushed;
  state.SetItemsProcessed(static_cast<std::int64_t>(runs * pushCount));
  testsupport::resetWholeApp();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DeveloperLogUnderAPushFlood)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
