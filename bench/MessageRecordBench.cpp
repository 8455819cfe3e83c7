// Friend chat records on the device: reloading a 500-message conversation whose records carry their
// stored layout sizes (target: under 16 ms), and saving 500 records of which 50 hold 20 KB voice
// clips (target: under 30 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace {

// The reload run uses this peer and the save run uses kPeer + 1, so each asks for its own record
// file.
constexpr int kPeer = 4242;

// Prefers the memory-backed /dev/shm, which keeps disk speed out of the timings. The folder is not
// emptied, so files from an earlier run stay until they are saved over.
std::filesystem::path benchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / "mjbench-chat";
  std::filesystem::create_directories(folder);
  return folder;
}

// 500 text messages, every tenth a voice clip of `clipBytes` characters when given.
pf::Table conversation(std::size_t clipBytes) {
  pf::Table list = pf::Table::array();
  for (int i = 0; i < 500; ++i) {
    // With clipBytes 0 there are no clips; otherwise i = 0, 10, ... 490 gives 50.
    const bool clip = clipBytes > 0 && i % 10 == 0;
    // Odd records go from 7, the own uid set in prepare(), to the peer, and even ones come back: i
    // = 3 has fromuid 7 and senderIsSelf true. Times rise by one second, so the list is in time
    // order.
    list.push_back({{"msgId", "m" + std::to_string(i)}, {"fromuid", i % 2 ? 7 : kPeer}, {"touid", i % 2 ? kPeer : 7},
                    {"msgType", clip ? 3 : 1}, {"time", 1600000000 + i},
                    {"content", clip ? std::string(clipBytes, 'Q') : "今天打几圈？第" + std::to_string(i) + "句"},
                    {"senderIsSelf", i % 2 == 1}, {"senderNickname", "阿美"}, {"sendTimeFormat", "09/13/20 12:26:40"},
                    {"sendStatus", 0}, {"isUnread", true},
                    {"sizeInfo", {{"width", 220 + i % 50}, {"height", 48}, {"lines", 1}}}});
  }
  return list;
}

// The reload run writes through this and reads back through MessageRecordManager, so the key and
// secret here must match the manager's.
std::shared_ptr<mj::GameState> fileFor(const std::string& path) {
  return mj::GameState::create(mj::StateFileConfig::kDataXXTEAKey(), path, mj::StateFileConfig::kDataSecretKey());
}

void prepare() {
  pf::Director::reset();
  pf::FileUtils::getInstance().setWritablePath(benchFolder().string() + "/");
  mj::VKData()[mj::kUid] = 7;
}

void BM_ReloadFiveHundredMessageConversation(benchmark::State& state) {
  prepare();
  // Saved once before the loop, so only the reload is timed.
  fileFor(mj::MessageRecordManager::filePathOf(kPeer))->save(conversation(0));
  for (auto _ : state) {
    // A fresh manager each time, so no records held by the previous one can shorten the reload.
    mj::MessageRecordManager records;
    benchmark::DoNotOptimize(records.getMessageRecordByUid(kPeer).size());
  }
}
BENCHMARK(BM_ReloadFiveHundredMessageConversation)->Unit(benchmark::kMillisecond);

void BM_SaveFiveHundredRecordsWithFiftyClips(benchmark::State& state) {
  prepare();
  // 50 clips of 20,480 characters come to about 1 MB, built outside the timing.
  const pf::Table list = conversation(20 * 1024);
  auto file = fileFor(mj::MessageRecordManager::filePathOf(kPeer + 1));
  for (auto _ : state) benchmark::DoNotOptimize(file->save(list));
}
BENCHMARK(BM_SaveFiveHundredRecordsWithFiftyClips)->Unit(benchmark::kMillisecond);

}  // namespace
