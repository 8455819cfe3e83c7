#pragma once
// The world a one-screen benchmark runs in: a quiet log, a fresh engine, the given folders of the
// source tree on the search paths and a seeded random source, so every run draws the same. Everything
// is put back when it goes.
#include <initializer_list>
#include <memory>
#include <string>

#include "services/ManagerRegistry.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace testsupport {

class BenchSceneWorld {
 public:
  BenchSceneWorld(std::initializer_list<const char*> folders, unsigned seed) {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
    pf::Director::reset();
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : folders) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    pf::setRandom(std::make_shared<pf::Random>(seed));
  }
  ~BenchSceneWorld() {
    mj::resetManagerRegistry();
    pf::Director::reset();
    pf::FileUtils::reset();
    pf::setRandom(nullptr);
    pf::setPlatformLogSink(nullptr);
  }
  BenchSceneWorld(const BenchSceneWorld&) = delete;
  BenchSceneWorld& operator=(const BenchSceneWorld&) = delete;
};

}  // namespace testsupport
