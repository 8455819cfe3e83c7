#include "platform/native/SdlUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace pf {
namespace {

// The search path holds only a folder whose xdg-open writes down the address it was given, so no
// browser can start.
class SdlUrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    const std::filesystem::path opener = dir_.path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << opened().string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", dir_.path().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  std::filesystem::path opened() const { return dir_.path() / "opened"; }

  // The line the desktop's opener wrote, once it has run (it runs apart from the program); the wait
  // gives up after a minute, far past what starting a shell takes on a loaded machine.
  std::string openedLine() const {
    for (int i = 0; i < 6000; ++i) {
      std::ifstream in(opened());
      std::stringstream text;
      text << in.rdbuf();
      if (!text.str().empty() && text.str().back() == '\n') return text.str();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  testsupport::TempDir dir_;
  std::string savedPath_;
};

TEST_F(SdlUrlOpenerTest, HandsTheAddressToTheDesktopsOpener) {
  SdlUrlOpener opener;
  EXPECT_TRUE(opener.open("weixin://"));
  EXPECT_EQ(openedLine(), "weixin://\n");
}

}  // namespace
}  // namespace pf
