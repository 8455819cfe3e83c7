/*
 * Reads the server settings file on first use, checks it and keeps the result in one process-wide
 * object. A load works on a copy and replaces the live settings in a single step at the end, so a
 * refused file changes nothing. Locally stored hosts and ports can then be laid over the loaded
 * ones by a separate call, which has to come after the load because a load overwrites the same
 * fields.
 */
#include "services/network/BuildConfig.h"

#include <algorithm>
#include <memory>

#include "services/network/NetServices.h"
#include "services/utils/LocalDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/base/TableSchema.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

// Held by pointer so that resetBuildConfig can empty it and the next buildConfig call reads the
// file again.
std::unique_ptr<BuildConfig>& instance() {
  static std::unique_ptr<BuildConfig> config;
  return config;
}

// The fields of the settings file that are read, by type; ports are TCP ports.
const pf::TableSchema& settingsSchema() {
  using Type = pf::TableSchema::Type;
  auto host = [](const char* name) { return pf::TableSchema::Column{name, Type::Text, false}; };
  auto port = [](const char* name) { return pf::TableSchema::Column{name, Type::Integer, false, 1, 65535}; };
  // Returns the problem as text, or an empty text when all names are texts; the address is cut to
  // 40 characters to keep the log line short.
  auto textsOnly = [](const pf::Table& hosts) -> std::string {
    for (const auto& [address, name] : hosts.items()) {
      if (!name.is_string()) return "entry \"" + address.substr(0, 40) + "\" must be a text, found " + pf::jsonSummary(name);
    }
    return "";
  };
  static const pf::TableSchema schema(
      {host("loginHttpIp1"), host("loginHttpIp2"), port("loginHttpPort"), host("resourceHttpIp"),
       port("resourceHttpPort"), host("downloadBaseUrl"), host("defaultDownloadHost"), host("payHost"),
       port("payPort"), host("testServerHost"), host("signSalt"),
       {"appStoreHosts", Type::Map, false, 0, 0, textsOnly}});
  return schema;
}

// Upper-case digits are refused as well, since the salt is signed as text and a different case
// would give a different signature.
bool isSalt(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

bool BuildConfig::load(const pf::Table& settings, bool useTestServer) {
  if (!settings.is_object()) return false;
  if (const std::string problem = settingsSchema().rowProblem(settings); !problem.empty()) {
    pf::platformLog(pf::LogLevel::Error, std::string(kSettingsFile) + ": " + problem);
    return false;
  }
  // Starts from the current values, so fields the file does not provide, such as the game host set
  // at login, survive a reload.
  BuildConfig next = *this;
  next.LoginHttpIp1 = pf::TableReader::fieldOr(settings, "loginHttpIp1", "");
  next.LoginHttpIp2 = pf::TableReader::fieldOr(settings, "loginHttpIp2", "");
  next.LoginHttpPort = pf::TableReader::wholeOr(settings, "loginHttpPort", 8001);
  next.ResourceHttpIp = pf::TableReader::fieldOr(settings, "resourceHttpIp", "");
  next.ResourceHttpPort = pf::TableReader::wholeOr(settings, "resourceHttpPort", 8003);
  next.DownloadBaseUrl = pf::TableReader::fieldOr(settings, "downloadBaseUrl", "");
  next.TestServerHost = pf::TableReader::fieldOr(settings, "testServerHost", "");
  next.OnlineParamHost = pf::TableReader::fieldOr(settings, "onlineParamHost", "");
  next.OnlineParamPort = pf::TableReader::wholeOr(settings, "onlineParamPort", 8080);
  next.SignSalt = pf::TableReader::fieldOr(settings, "signSalt", "");
  // Counts the hosts given: 0 means offline and 3 means complete, while 1 or 2 is refused. The
  // salt is required even with 0 hosts.
  const int hostsGiven = !next.LoginHttpIp1.empty() + !next.LoginHttpIp2.empty() + !next.ResourceHttpIp.empty();
  if ((hostsGiven != 0 && hostsGiven != 3) || !isSalt(next.SignSalt)) return false;
  // The copy still holds the entries of an earlier load, which would otherwise mix with the new
  // ones.
  next.AppStoreHosts.clear();
  auto hosts = settings.find("appStoreHosts");
  if (hosts != settings.end() && hosts->is_object()) {
    for (const auto& [address, name] : hosts->items()) {
      if (name.is_string()) next.AppStoreHosts[address] = name.get<std::string>();
    }
  }
  const std::string defaultDownload = pf::TableReader::fieldOr(settings, "defaultDownloadHost", "");
  // The icon and pay addresses are built before the test-server switch and keep the file's hosts;
  // the head-image address is built after it and follows the test host.
  next.IconBaseUrl = "http://" + (defaultDownload.empty() ? next.DownloadBaseUrl : defaultDownload) + "/qymj/res/";
  next.PayBaseUrl = "http://" + pf::TableReader::fieldOr(settings, "payHost", "") + ":" +
                    std::to_string(pf::TableReader::wholeOr(settings, "payPort", 8008)) + "/user/order?";
  // Comes after the host count, so the file's own hosts must be complete or all absent even for a
  // test run. Without a test host the file's hosts stay.
  if (useTestServer && !next.TestServerHost.empty()) {
    next.LoginHttpIp1 = next.LoginHttpIp2 = next.ResourceHttpIp = next.DownloadBaseUrl = next.TestServerHost;
  }
  next.LoginHttpIp = next.LoginHttpIp1;
  next.rebuildHeadBaseUrl();
  *this = std::move(next);
  return true;
}

void BuildConfig::rebuildHeadBaseUrl() { HeadBaseUrl = "http://" + DownloadBaseUrl + "/qymj/res/"; }

// An empty stored text or a port that is not a whole number leaves the loaded value in place.
void BuildConfig::applyLocalSettings() {
  NetServices& local = netServices();
  auto storedText = [&](const char* key, std::string& target) {
    pf::Table v = local.getLocalValue(key);
    if (v.is_string() && !v.get<std::string>().empty()) target = v.get<std::string>();
  };
  auto storedPort = [&](const char* key, int& target) {
    pf::Table v = local.getLocalValue(key);
    if (v.is_number_integer()) target = v.get<int>();
  };
  storedText(kLoginHttpIp, LoginHttpIp);
  storedPort(kLoginHttpPort, LoginHttpPort);
  storedText(kResHttpIp, ResourceHttpIp);
  storedPort(kResHttpPort, ResourceHttpPort);
  storedText(kDownloadBaseUrl, DownloadBaseUrl);
  // HeadBaseUrl is a finished text, not computed on reading, so it must be rebuilt after
  // DownloadBaseUrl may have changed.
  rebuildHeadBaseUrl();
  local.setLocalValue(kLoginHttpIp, LoginHttpIp);
}

std::string BuildConfig::appStoreHost(const std::string& host) const {
  auto it = AppStoreHosts.find(host);
  return it == AppStoreHosts.end() ? host : it->second;
}

BuildConfig& buildConfig() {
  auto& config = instance();
  if (!config) {
    // The object stays in place even when the file is missing or refused. Its hosts are then
    // empty, isConfigured() is false, and the file is not read again until resetBuildConfig.
    config = std::make_unique<BuildConfig>();
    auto text = pf::FileUtils::getInstance().readFile(BuildConfig::kSettingsFile);
    auto settings = text ? pf::parseJson(*text, BuildConfig::kSettingsFile) : std::nullopt;
    if (!settings || !config->load(*settings, kUseTestServer)) {
      pf::platformLog(pf::LogLevel::Error, std::string("server settings unusable: ") + BuildConfig::kSettingsFile);
    }
  }
  return *config;
}

// References obtained from buildConfig() are invalid after this.
void resetBuildConfig() { instance().reset(); }

}  // namespace mj
