/*
 * Takes the process from its first step to the launch callback: it fits the screen, installs the
 * error handler, sets the search paths and decides whether the regeng directory is kept. The order
 * in start matters, as the handler has to be in place before the later steps run. The decision
 * rests on the version file in that directory, and a directory that is kept raises kResVersion to
 * its own number.
 */
#include "boot/Boot.h"

#include <cctype>
#include <exception>

#include "launch/models/regeng/RegengInstaller.h"
#include "app/utils/ErrorTrace.h"
#include "boot/BootConfig.h"
#include "boot/ScreenFit.h"
#include "boot/VersionConfig.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A whole decimal integer, blanks around it allowed.
std::optional<int> decimalNumber(const std::string& field) {
  const std::string text = trimmed(field);
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  // Refuses an empty text and a lone sign, and allows nine digits at most, which fit a 32-bit int,
  // so stoi below cannot overflow. "+12" gives 12, while "1.2" gives none.
  if (i == text.size() || text.size() - i > 9) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k) {
    // isdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  }
  return std::stoi(text);
}

}  // namespace

void Boot::installErrorHandler() {
  pf::Director::getInstance().setErrorHandler(
      [](const std::string& where, const std::string& what) { ErrorTrace::handleError(where, what); });
}

bool Boot::start(const std::function<void()>& startLaunch) {
  ScreenFit::apply(pf::Director::getInstance());
  installErrorHandler();
  try {
    initPath();
    checkRegengVersion();
    // An exception from the callback counts as a failed start too: it is reported and start
    // returns false.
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
  // A path put in front goes before those already there, so the list runs from lowest to highest
  // priority: the regeng folders win over the writable root and over the packaged src/ and res/.
  for (const std::string& dir : {writable, regeng, regeng + "src/", regeng + "res/"}) addPath(dir, true);
  files.addSearchPath(regeng + "res/audio/mp3/", true);
  files.addSearchPath(regeng + "res/audio/ogg/", true);
  // Added last and in front, so a file in a 64bit folder wins over its namesake in the folders
  // above.
  if (is64Bit()) {
    for (const std::string& dir :
         {std::string("src/64bit/"), std::string("res/64bit/"), regeng + "src/64bit/", regeng + "res/64bit/"}) {
      addPath(dir, true);
    }
  }
  if (!files.isDirectoryExist(writable)) files.createDirectory(writable);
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
  // Runs before the version is read, so the check judges the directory as this call leaves it.
  launch::RegengInstaller::finishInterruptedSwitch(pf::FileUtils::getInstance().getWritablePath());
  const auto [appVersion, resVersion] = getRegengVersion();
  // The directory survives only if it was made for this app version and is strictly newer than the
  // built-in resources. With kResVersion at 5, number 6 is kept and 5 is removed. A missing or
  // malformed version file yields no app version and leads to removal as well.
  if (!appVersion || *appVersion != kAppVersion || resVersion <= kResVersion) {
    auto& files = pf::FileUtils::getInstance();
    if (files.isDirectoryExist(getRegengDirectory())) files.removeDirectory(getRegengDirectory());
    return;
  }
  // Once this is set, a second check would find equal numbers and delete the directory, so the
  // check belongs once in a process.
  kResVersion = resVersion;
}

Boot::RegengVersion Boot::getRegengVersion() const {
  auto& files = pf::FileUtils::getInstance();
  const std::string path = getRegengVersionPath();
  if (!files.isFileExist(path)) return {std::nullopt, 0};
  return parseRegengVersion(files.getStringFromFile(path));
}

// Reads "app version,resource version" and ignores what follows a second comma: "1.4.0,12,x" gives
// "1.4.0" and 12. Blanks are dropped around the number only; one before the first comma stays in
// the app version and makes the comparison fail.
Boot::RegengVersion Boot::parseRegengVersion(const std::string& text) {
  if (text.empty()) return {std::nullopt, 0};
  const auto comma = text.find(',');
  if (comma == std::string::npos) return {std::nullopt, 0};
  const auto next = text.find(',', comma + 1);
  const auto version = decimalNumber(text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
  if (!version) return {std::nullopt, 0};
  return {text.substr(0, comma), *version};
}

}  // namespace mj
