// Entry module of the desktop client.
#include <cstdio>

#include "app/boot/CommandLine.h"
#include "app/boot/DesktopClient.h"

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
  auto client = mj::DesktopClient::start(options.value());
  if (!client) return 1;
  return client->run();
}
