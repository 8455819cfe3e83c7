#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "services/configs/fromExcel/GameRuleContentTabConfig.h"
#include "services/configs/fromExcel/GameRuleFormatConfig.h"
#include "services/configs/fromExcel/GameRuleTabConfig.h"
#include "services/configs/fromExcel/GameTypeGuideConfig.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace testsupport {

// The client's resources with the rule tables fresh, and a folder searched first where a test
// puts its own rule text in place of a game type's file.
class RulesFixture : public SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    for (mj::DataTableHolder* t : {&mj::GameRuleTabConfig(), &mj::GameRuleContentTabConfig(), &mj::GameRuleFormatConfig(),
                                   &mj::GameTypeGuideConfig()}) {
      t->reload();
    }
    mj::RulesAlertLayer::resetRememberedTabId();
    pf::FileUtils::getInstance().addSearchPath(override_.str(), true);
  }
  void TearDown() override {
    mj::RulesAlertLayer::resetRememberedTabId();
    SeatViewFixture::TearDown();
  }
  // The rule text file of that name (as GameRuleTabConfig names it) reads the text.
  void writeRuleText(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(override_.path() / "res" / "txt");
    std::ofstream(override_.path() / "res" / "txt" / file, std::ios::binary) << text;
  }
  // Runs single frames until the step has had its chance `frames` times.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) pf::Director::getInstance().mainLoopStep(1.0f / 60);
  }

  TempDir override_;
};

}  // namespace testsupport
