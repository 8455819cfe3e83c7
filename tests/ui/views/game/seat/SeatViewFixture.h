#pragma once
#include <gtest/gtest.h>

#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "services/configs/equip/FrameTable.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/KitFixture.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/SourceTree.h"

namespace testsupport {

// A running scene with the client's table resources on the search paths as the client sets them
// ("res/texture", "res/equip", and the root where names beginning "res/" are found), a clean
// registry, bus and frame-table cache, and of the atlases only those every screen's controller
// loads: the seats' own atlases come with the views that need them.
class SeatViewFixture : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    mj::resetManagerRegistry();
    mj::resetMsgManager();
    mj::FrameTable::clearCache();
    pf::SpriteFrameCache::getInstance().removeSpriteFrames();
    useResourceRoot(MJ_SOURCE_DIR + "/");
    for (const char* atlas : mj::kScreenAtlases) mj::DisplayHelpers::addPVRSpriteFrames(atlas);
    for (mj::DataTableHolder* t : {&mj::HandConfig(), &mj::AdornConfig(), &mj::CardBackgroundConfig()}) t->reload();
  }
  void TearDown() override {
    mj::FrameTable::clearCache();
    mj::resetMsgManager();
    mj::resetManagerRegistry();
    KitFixture::TearDown();
  }
  // The three folders the client searches for table art, under a root holding res/.
  static void useResourceRoot(const std::string& root) {
    auto& files = pf::FileUtils::getInstance();
    files.addSearchPath(root, true);
    for (const char* folder : {"res/", "res/texture/", "res/equip/"}) files.addSearchPath(root + folder, true);
  }
  static mj::BagManager& bag() { return *mj::gMgr().getBagManager(); }
};

}  // namespace testsupport
