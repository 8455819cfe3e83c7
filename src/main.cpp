// Entry module of the desktop client.
#include "app/boot/DesktopClient.h"

int main() {
  auto client = mj::DesktopClient::start();
  if (!client) return 1;
  client->run();
  return 0;
}
