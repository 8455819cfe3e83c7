#pragma once
#include <string>

namespace mj {

// The server addresses of the build configuration. The local data replaces the first five by the
// stored ones at start and rebuilds the head-image base from the download base.
struct ServerAddresses {
  std::string LoginHttpIp = "127.0.0.1";
  int LoginHttpPort = 8080;
  std::string ResourceHttpIp = "127.0.0.1";
  int ResourceHttpPort = 8080;
  std::string DownloadBaseUrl = "127.0.0.1";
  std::string HeadBaseUrl = "http://127.0.0.1/qymj/res/";
  std::string IconBaseUrl = "http://127.0.0.1/qymj/icon/";
};

ServerAddresses& serverAddresses();
void resetServerAddresses();

}  // namespace mj
