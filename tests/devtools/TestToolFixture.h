#pragma once
// A running store screen with the table's resources on the search paths, on which the developer
// table tools are opened as the menu opens them: pushed onto the dialog root.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/EditBox.h"
#include "services/configs/equip/FrameTable.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "support/SourceTree.h"

namespace testsupport {

class TestToolFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (pf::kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"res/texture/", "res/equip/"}) files.addSearchPath(MJ_SOURCE_DIR + "/" + std::string(folder));
    mj::FrameTable::clearCache();
    enterStore();
  }
  void TearDown() override {
    mj::FrameTable::clearCache();
    ScreenFixture::TearDown();
  }
  template <class Tool>
  std::shared_ptr<Tool> open(std::shared_ptr<Tool> tool) {
    app_->getController()->getAlertRootLayer()->pushAlertLayer(tool);
    settle();
    return tool;
  }
  // Types the text into the box as a keyboard does, after emptying it.
  static void retype(pf::EditBox& box, const std::string& text) {
    while (!box.getText().empty()) box.deleteBackward();
    for (char c : text) box.insertText(std::string(1, c));
  }
};

}  // namespace testsupport
