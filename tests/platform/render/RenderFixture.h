#pragma once
#include <gtest/gtest.h>

#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/TempDir.h"

namespace testsupport {

// Clean engine and caches, with a temporary folder first on the search paths for resource files.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAll();
    pf::FileUtils::getInstance().addSearchPath(dir_.str(), true);
  }
  void TearDown() override { resetAll(); }

  static void resetAll() {
    pf::Director::reset();
    pf::TextureCache::reset();
    pf::SpriteFrameCache::reset();
    pf::AnimationCache::reset();
    pf::FileUtils::reset();
  }

  // Writes a file into the temporary folder and returns its path.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const auto path = dir_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    pf::FileUtils::getInstance().writeDataToFile(bytes, path.string());
    return path.string();
  }

  TempDir dir_;
};

}  // namespace testsupport
