#pragma once
#include <map>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// The server settings by role and the build switches, read at the time of use. Hosts, ports, the
// app-store host table and the signing salt are deployment settings: they come from the settings
// file "network/servers.json" along the resource search paths, never from the code.
struct BuildConfig {
  static constexpr const char* kSettingsFile = "network/servers.json";

  std::string LoginHttpIp;   // the login host used when none is remembered
  std::string LoginHttpIp1;
  std::string LoginHttpIp2;
  int LoginHttpPort = 8001;
  std::string LoginHttpPath = "pb";
  std::string GameHttpIp;    // none until login
  int GameHttpPort = 0;      // none until login
  std::string GameHttpPath = "pb";
  std::string ResourceHttpIp;
  int ResourceHttpPort = 8003;
  std::string ResourceHttpPath = "pb";
  std::string DownloadBaseUrl;
  std::string HeadBaseUrl;
  std::string IconBaseUrl;
  std::string PayBaseUrl;
  std::string TestServerHost;
  // The online-parameter server; an empty host means there is none, and no parameters are asked for.
  std::string OnlineParamHost;
  int OnlineParamPort = 8080;
  // Shared with the servers: 32 lower-case hexadecimal characters appended to a package before
  // it is signed.
  std::string SignSalt;
  // App-store builds reach these fixed addresses by their host names.
  std::map<std::string, std::string> AppStoreHosts;

  // Fills the settings from the file's table; with `useTestServer` every login, resource and
  // download host is the test server's. Empty (or absent) login and resource hosts together mean
  // that no server is configured: the client then plays offline. Returns false, and leaves the
  // settings as they were, when only some of those hosts are given, the salt is not 32 hexadecimal
  // characters, or a field has the wrong type or a port is out of range (logged with the file and
  // the field).
  bool load(const pf::Table& settings, bool useTestServer = false);
  // The local settings' stored hosts and ports replace the built-in ones (keys kLoginHttpIp,
  // kLoginHttpPort, kResHttpIp, kResHttpPort, kDownloadBaseUrl); the effective login host is stored
  // back under kLoginHttpIp.
  void applyLocalSettings();
  // False when there is no login host to talk to: nothing is sent and the login ends at once.
  bool isConfigured() const { return !LoginHttpIp.empty(); }
  // An app-store build's name for a fixed address; any other host as it is.
  std::string appStoreHost(const std::string& host) const;
  // The head-image base follows the download base.
  void rebuildHeadBaseUrl();
};

// The one settings object; the first use reads the settings file.
BuildConfig& buildConfig();
void resetBuildConfig();

// Set before the settings are read to point every server role at the test server.
inline bool kUseTestServer = false;

}  // namespace mj
