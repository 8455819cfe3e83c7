// The hot update's queue of a large resource set (the list inflated, read and compared with the
// packaged, installed and journaled lists) and the digest every fetched file is checked by.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "launch/models/regeng/RegengManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Zip.h"

namespace {

constexpr int kEntries = 10000;

// Builds a Lua file list whose paths and sizes depend only on the index, so two lists differ only
// in digests. With 10, entries 0, 10, 20 and so on get a new digest, 1,000 of the 10,000; with 0
// none do.
std::string listText(int changedEvery) {
  std::string text = "local flist = {\n files = {\n";
  for (int i = 0; i < kEntries; ++i) {
    const std::string file = "res/dir" + std::to_string(i % 97) + "/file" + std::to_string(i) + ".png";
    // Zero is tested first because a remainder by zero is undefined.
    const std::string bytes = std::to_string(i) + (changedEvery && i % changedEvery == 0 ? "new" : "");
    text += "  {file = \"" + file + "\", md5 = \"" + mj::launch::LaunchUtils::md5(bytes) + "\", size = " +
            std::to_string(1000 + i) + "},\n";
  }
  return text + " },\n}\nreturn flist";
}

void BM_RegengQueueOfTenThousandFiles(benchmark::State& state) {
  // The random suffix keeps runs from sharing a folder.
  const auto root = std::filesystem::temp_directory_path() / ("mjbench-regeng-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(root / "regeng_temp");
  std::filesystem::create_directories(root / "pkg");
  // The temporary stream closes at the end of the statement, so the archive is fully written
  // before the manager reads it.
  std::ofstream(root / "regeng_temp/flist.zip", std::ios::binary) << pf::Zip::dozip(listText(10)).value();
  std::ofstream(root / "pkg/flist.zip", std::ios::binary) << pf::Zip::dozip(listText(0)).value();
  auto& files = pf::FileUtils::getInstance();
  files.setWritablePath(root.string() + "/");
  files.addSearchPath(root.string() + "/pkg/", true);
  mj::launch::RegengManager manager;
  for (auto _ : state) {
    manager.didDownloadFlist();
    benchmark::DoNotOptimize(manager.getRemainFileCount());
  }
  state.counters["queued"] = static_cast<double>(manager.getRemainFileCount());
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_RegengQueueOfTenThousandFiles)->Unit(benchmark::kMillisecond);

void BM_RegengFileDigest(benchmark::State& state) {
  // This is 8 MiB, filled before timing from a fixed seed, so every run digests the same bytes.
  std::string bytes(8 << 20, '\0');
  std::mt19937 random(7);
  for (char& c : bytes) c = static_cast<char>(random());
  // No MD5 is written as "0", so a match is not expected; DoNotOptimize keeps the unused result
  // from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(mj::launch::RegengManager::compareMd5(bytes, "0"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_RegengFileDigest)->Unit(benchmark::kMillisecond);

}  // namespace
