#include "app/boot/Boot.h"

#include <csignal>
#include <exception>
#include <filesystem>

#include "launch/models/regeng/RegengInstaller.h"
#include "launch/models/regeng/RegengVersionFile.h"
#include "launch/utils/LaunchLog.h"
#include "services/utils/ErrorTrace.h"
#include "app/boot/BootConfig.h"
#include "app/boot/ScreenFit.h"
#include "services/configs/VersionConfig.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UpdateFolder.h"

namespace mj {

void Boot::installErrorHandler() {
  pf::Director::getInstance().setErrorHandler(
      [](const std::string& where, const std::string& what) { ErrorTrace::handleError(where, what); });
  // Until the app's log is loaded, only the launcher's log can take a report.
  ErrorTrace::setFallbackWriter([](const std::string& report) { launch::print_launch(report); });
}

bool Boot::start(const std::function<void()>& startLaunch) {
  ScreenFit::apply(pf::Director::getInstance());
  installErrorHandler();
  // Under a file-size limit a write past it fails (as on a full disk) instead of ending the client.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    initPath();
    checkRegengVersion();
    if (startLaunch) startLaunch();
    return true;
  } catch (const std::exception& error) {
    ErrorTrace::handleError("boot", error.what());
  } catch (...) {
    ErrorTrace::handleError("boot", "unknown error");
  }
  return false;
}

void Boot::initPath() {
  auto& files = pf::FileUtils::getInstance();
  files.setNotifyMissingFile(false);
  addPath("src/", false);
  addPath("res/", false);
  files.addSearchPath("res/audio/mp3/", true);
  files.addSearchPath("res/audio/ogg/", true);
  const std::string writable = files.getWritablePath();
  const std::string regeng = getRegengDirectory();
  for (const std::string& dir : {writable, regeng, regeng + "src/", regeng + "res/"}) addPath(dir, true);
  files.addSearchPath(regeng + "res/audio/mp3/", true);
  files.addSearchPath(regeng + "res/audio/ogg/", true);
  if (is64Bit()) {
    for (const std::string& dir :
         {std::string("src/64bit/"), std::string("res/64bit/"), regeng + "src/64bit/", regeng + "res/64bit/"}) {
      addPath(dir, true);
    }
  }
  if (!files.isDirectoryExist(writable)) files.createDirectory(writable);
  pf::UpdateFolder::set(regeng);
  kRegengPath = regeng;
}

std::string Boot::getRegengDirectory() const {
  return pf::FileUtils::getInstance().getWritablePath() + "regeng/";
}

std::string Boot::getRegengVersionPath() const { return getRegengDirectory() + "RegengInfo.txt"; }

// Compiled code has no module list of its own; the resource list serves both.
void Boot::addPath(const std::string& directory, bool front) {
  pf::FileUtils::getInstance().addSearchPath(directory, front);
}

void Boot::checkRegengVersion() {
  launch::RegengInstaller::finishInterruptedSwitch(pf::FileUtils::getInstance().getWritablePath());
  if (dropLinkedRegengDirectory()) return;
  const auto [appVersion, resVersion] = getRegengVersion();
  if (!appVersion || *appVersion != kAppVersion || resVersion <= kResVersion) {
    auto& files = pf::FileUtils::getInstance();
    if (files.isDirectoryExist(getRegengDirectory())) files.removeDirectory(getRegengDirectory());
    return;
  }
  kResVersion = resVersion;
}

// A link in the hot-update folder's place was planted by another program: what it points at is
// no update of ours. The link goes (its target stays) and the packaged files are used.
bool Boot::dropLinkedRegengDirectory() const {
  std::string link = getRegengDirectory();
  link.pop_back();
  std::error_code ec;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(link, ec))) return false;
  pf::platformLog(pf::LogLevel::Error, "Boot: the hot-update folder " + link + " is a symbolic link: it is not read, and removed");
  std::filesystem::remove(link, ec);
  return true;
}

Boot::RegengVersion Boot::getRegengVersion() const {
  auto& files = pf::FileUtils::getInstance();
  const std::string path = getRegengVersionPath();
  if (!files.isFileExist(path)) return {std::nullopt, 0};
  return parseRegengVersion(files.getStringFromFile(path));
}

Boot::RegengVersion Boot::parseRegengVersion(const std::string& text) { return launch::RegengVersionFile::parse(text); }

}  // namespace mj
