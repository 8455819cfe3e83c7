// Entry module of the desktop client.
#include <cstdio>
#include <memory>

#include "app/boot/CommandLine.h"
#include "app/boot/DesktopClient.h"
#include "platform/native/SdlUrlOpener.h"

int main(int argc, char** argv) {
  const auto options = mj::CommandLine::parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "mjclient: %s\n%s", options.error().c_str(), mj::CommandLine::usage());
    return 2;
  }
  if (options.value().help) {
    std::fputs(mj::CommandLine::usage(), stdout);
    return 0;
  }
  // Addresses the game opens (WeChat's scheme, a download page) go to the desktop's own opener. Only
  // the real program binds it: tests drive the same client without one, so they never start a browser.
  pf::UrlOpener::bind(std::make_shared<pf::SdlUrlOpener>());
  auto client = mj::DesktopClient::start(options.value());
  if (!client) return 1;
  return client->run();
}
