// The activity centre's tab list, rebuilt on every ask (the dialog, the home badge, the dialog
// factory): the built-in tab rules, fifty server activities and the sort (target: under 0.2 ms per
// build).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace {

std::filesystem::path benchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / "mjbench-activity";
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_GetAllActivityDataWithFiftyServerActivities(benchmark::State& state) {
  mj::loadMsgManager();
  pf::Director::reset();
  mj::resetManagerRegistry();
  pf::FileUtils::getInstance().setWritablePath(benchFolder().string() + "/");
  testsupport::useSourceResources();
  mj::VKData()[mj::kUid] = 7;
  mj::gMgr().getTodayManager();
  mj::gMgr().getSignManager()->updateSignInfo({{"signType", 0}, {"todaySignDay", 3}});
  auto activities = mj::gMgr().getActivityManager();
  pf::Table rows = pf::Table::array();
  for (int i = 0; i < 50; ++i) {
    // Installed packages of the needed version, so that the answer queues no download.
    const int tpl = 900 + i;
    const std::string dir = benchFolder().string() + "/" + mj::ActivityManager::activityTplName(tpl) + "/config/";
    std::filesystem::create_directories(dir);
    pf::FileUtils::getInstance().writeStringToFile("1", dir + "VersionConfig.json");
    rows.push_back({{"id", 5000 + i}, {"seq", (i * 7) % 13}, {"count", i % 3}, {"isNeedRedPoint", true},
                    {"name", "活动" + std::to_string(i)}, {"tplId", tpl}, {"tplVer", 1}});
  }
  activities->responseActivityList(mj::NetCode::OK, {{"activitys", rows}});
  for (auto _ : state) {
    auto all = activities->getAllActivityData();
    benchmark::DoNotOptimize(all.data());
  }
  mj::resetManagerRegistry();
}
BENCHMARK(BM_GetAllActivityDataWithFiftyServerActivities)->Unit(benchmark::kMicrosecond);

}  // namespace
