#pragma once
// The world a table-screen benchmark runs in: a quiet log, a user folder of its own under the temp
// folder, fresh globals, the source tree's resource folders on the search paths and the equipment
// tables read from them; the rules engine and the table engine bound as the client binds them at
// start-up, so robots take their seats. Everything is put back when it goes.
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppRulesHost.h"

#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/TableEngineHostBinding.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace testsupport {

class BenchTableWorld {
 public:
  explicit BenchTableWorld(const std::string& folderName)
      : userData_(std::filesystem::temp_directory_path() / folderName) {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
    std::filesystem::create_directories(userData_);
    pf::Director::reset();
    mj::resetMsgManager();
    mj::resetVKData();
    mj::resetManagerRegistry();
    auto& files = pf::FileUtils::getInstance();
    files.setWritablePath(userData_.string() + "/");
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    for (mj::DataTableHolder* t : {&mj::HandConfig(), &mj::AdornConfig(), &mj::CardBackgroundConfig()}) t->reload();
    mj::AppRulesHost::bind();
    mj::TableEngineHost::bind(std::make_shared<mj::TableEngineHostBinding>());
  }
  ~BenchTableWorld() {
    mj::TableEngineHost::bind(nullptr);
    mj::resetManagerRegistry();
    pf::Director::reset();
    mj::resetMsgManager();
    pf::setPlatformLogSink(nullptr);
    std::filesystem::remove_all(userData_);
  }
  BenchTableWorld(const BenchTableWorld&) = delete;
  BenchTableWorld& operator=(const BenchTableWorld&) = delete;

 private:
  std::filesystem::path userData_;
};

}  // namespace testsupport
