/*
 * Runs two features that share a request-and-answer pattern: a request method checks its arguments
 * and sends, and its private handler updates the held state and then announces the result with
 * sendMsg. Sign-in answers also go through checkUpdate(), which starts a download of channel
 * resources when versions differ; when that ends, the configuration table is reloaded from the
 * storage folder. Migration answers are mirrored into a state file that init() reads back, so
 * getNeedShowAlert() can decide without a new answer. In-flight marks are cleared by an answer, a
 * failed send or a socket close.
 */
#include "services/models/customized/CustomizedManager.h"

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/ScreenHost.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/CustomizedSignAwardConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/RequestBase.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/AssetUpdater.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr const char* kQianyiInfoMessage = "oppo_qianyi_get_info";
constexpr const char* kQianyiAwardMessage = "oppo_qianyi_get_award";
// The award answer that means today's award was taken already.
constexpr int kSignAwardTakenCode = 6001;
constexpr double kDownloadToastSeconds = 10;
constexpr const char* kPausedVersionToast = "该版本已暂停使用，请点击%s进行游戏";
constexpr const char* kOtherGameName = "另外一个游戏";

constexpr int kClickedCustomizedButtonEvent = 159;
constexpr int kShowedCustomizedSignAlertEvent = 160;
constexpr int kClickedButtonAtCustomizedSignAlertEvent = 161;
constexpr int kAwardCustomizedSignEvent = 162;
constexpr int kQianyiTipUpdateAlertShowEvent = 325;
constexpr int kQianyiTipUpdateAlertClickedEvent = 326;
constexpr int kQianyiForceUpdateAlertShowEvent = 327;
constexpr int kQianyiForceUpdateAlertClickedEvent = 328;

// Gives 0 when no uid is stored, a value the request methods refuse.
std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

// A switch counts as off while there is no parameter manager.
bool switchOn(const char* key) {
  OnlineParamManager* params = gParamsManager();
  return params && params->getBoolValueWithVersionCode(key);
}

// The configured colour as the labels take it.
std::optional<pf::Color3B> colorOf(const std::string& text) {
  const std::optional<ConfigColor> colour = convertColor(text);
  if (!colour) return std::nullopt;
  return pf::Color3B(colour->r, colour->g, colour->b);
}

// A value as the statistics write it.
std::string stText(const pf::Table& value) {
  // Null has its own word, so a value that was not given stays distinct from false. Text goes out
  // as it stands; numbers and tables fall through to dump().
  if (value.is_null()) return "nil";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

void addStEvent(int id, const std::string& label) { gMgr().getSTManager()->addEvent(id, label); }

// Without an award, data is null but the code is still there, so a listener can tell why.
pf::Table awardPayload(int code, const AwardDataPtr& award) {
  return {{"data", award ? award->toTable() : pf::Table()}, {"code", code}};
}

}  // namespace

CustomizedManager::CustomizedManager() = default;
CustomizedManager::~CustomizedManager() = default;

void CustomizedManager::init() {
  ManagerBase::init();
  // The search path has to be set up again in each run: a manifest left in the storage folder
  // shows that an earlier run downloaded resources, and they are put to use here before any new
  // update.
  needAutoShow_ = true;
  openQianyiFile();
  const std::string storage = getUpdateStoragePath();
  if (pf::FileUtils::getInstance().isFileExist(storage + pf::AssetUpdater::kStoredManifestName)) useUpdatedResources();
}

void CustomizedManager::didChangeDay() {
  needAutoShow_ = true;
  // With no stored uid this passes 0, which the request refuses, so nothing is sent.
  if (isTeQuanOpen()) requestCustomizedSignInfo(static_cast<int>(storedUid()));
}

void CustomizedManager::didDisconnectedSocket() {
  // The requests in flight are dropped unanswered; without this they would block every later try.
  requestingCustomizedInfo_ = false;
  isRequestingQianyiAward_ = false;
}

// ---- privilege sign-in ----

bool CustomizedManager::isTeQuanOpen() { return switchOn(kConfigTeQuanOpen); }

// Works on a copy of the first row, so the added color entry does not reach the table itself. When
// colorStr cannot be converted, no color is added and callers must cope without it.
pf::Table CustomizedManager::getConfig() {
  const auto& rows = CustomizedSignAwardConfig().get().rows();
  pf::Table config = rows.empty() ? pf::Table::object() : rows.front();
  const auto colour = colorOf(pf::TableReader::fieldAs<std::string>(config, "colorStr").value_or(""));
  if (colour) config["color"] = {{"r", colour->r}, {"g", colour->g}, {"b", colour->b}};
  return config;
}

std::string CustomizedManager::getResVer() {
  return pf::TableReader::fieldAs<std::string>(getConfig(), "resVer").value_or("");
}

std::optional<pf::Color3B> CustomizedManager::getColor() {
  // The static keeps the first result for the whole run, even none. A later reload of the table
  // changes what getConfig() returns but not this colour.
  static const std::optional<pf::Color3B> color =
      colorOf(pf::TableReader::fieldAs<std::string>(getConfig(), "colorStr").value_or(""));
  return color;
}

bool CustomizedManager::getIsLaunchFromCenter() const {
  // Tests whether a value was set, not whether it is true: a set false is returned as false
  // without asking the bridge.
  if (launchFromCenter_) return *launchFromCenter_;
  return gMgr().getAuthorizeManager()->getLaunchFromCenter();
}

// The first call fixes the answer for the life of the manager, so the request's enableAward and
// the statistics agree. setIsLaunchFromCenter() has to come before that call to have an effect
// here.
bool CustomizedManager::getIsOpenFromCenter() {
  if (!isOpenFromCenter_) isOpenFromCenter_ = getIsLaunchFromCenter();
  return *isOpenFromCenter_;
}

// Refuses when the state is already held, the uid is missing or not positive, or a request is in
// flight. The message name comes from the configuration row, so an unreadable table also ends in a
// refusal.
SendResult CustomizedManager::requestCustomizedSignInfo(std::optional<int> uid) {
  if (customizedSignData_) return {false, "已经获取"};
  if (!uid || *uid <= 0) return {false, "参数错误"};
  if (requestingCustomizedInfo_) return {false, "正在获取"};
  const pf::Table config = getConfig();
  const auto name = pf::TableReader::fieldAs<std::string>(config, "infoProtoName");
  if (!name) return {false, "参数错误"};
  // Set before the send, so an answer handled during the send would still clear it last.
  requestingCustomizedInfo_ = true;
  auto request = std::make_shared<RequestBase>(
      pf::Table{{"uid", *uid}, {"resVer", getResVer()}, {"enableAward", getIsOpenFromCenter()}},
      [this](RequestBase& answered) { onCustomizedSignInfo(answered); }, *name);
  SendResult sent = gSocketClient().sendGameServer(request);
  // A failed send brings no answer to clear the mark, and later calls would be refused as in
  // flight.
  if (!sent.ok) requestingCustomizedInfo_ = false;
  return sent;
}

void CustomizedManager::onCustomizedSignInfo(const RequestBase& request) {
  requestingCustomizedInfo_ = false;
  CustomizedSignDataPtr data = CustomizedSignData::create(request.getResponseTable());
  // Only a good answer is held; after a failure customizedSignData_ stays as it was and a new
  // request is allowed. A good answer that is no table stores none, which checkUpdate() accepts.
  if (request.getCode() == NetCode::OK) {
    customizedSignData_ = data;
    // Runs before the message, so a listener already sees getIsUpdating() as true if an update
    // began.
    checkUpdate();
  }
  sendMsg("responseCustomizedSignInfo",
          BusPayload(pf::Table{{"data", data ? data->toTable() : pf::Table()}, {"code", request.getCode()}}, data));
}

SendResult CustomizedManager::requestCustomizedSignAward(std::optional<int> uid) {
  if (!uid || *uid <= 0) return {false, "参数错误"};
  const auto name = pf::TableReader::fieldAs<std::string>(getConfig(), "awardProtoName");
  if (!name) return {false, "参数错误"};
  auto request = std::make_shared<RequestBase>(pf::Table{{"uid", *uid}, {"resVer", getResVer()}},
                                               [this](RequestBase& answered) { onCustomizedSignAward(answered); }, *name);
  return gSocketClient().sendGameServer(request);
}

void CustomizedManager::onCustomizedSignAward(const RequestBase& request) {
  const int code = request.getCode();
  AwardDataPtr award = AwardData::create(request.getResponseTable());
  // Taken now, or taken already: either way today's award is gone.
  if ((code == NetCode::OK || code == kSignAwardTakenCode) && customizedSignData_) {
    // The held state is changed in place, because requestCustomizedSignInfo() will not fetch it
    // again while it is held.
    customizedSignData_->setEnableAward(false);
  }
  // Every answer is recorded with its code, failures included.
  stAwardCustomizedSign(code);
  sendMsg("responseCustomizedSignAward", BusPayload(awardPayload(code, award), award));
}

// Versions are compared for equality only, not for order: with "5" held here, both "4" and "6"
// from the server start an update. True means the versions differ, even if an update was already
// running or could not start.
bool CustomizedManager::checkUpdate() {
  if (!customizedSignData_) return false;
  if (customizedSignData_->getResVer() == getResVer()) return false;
  updateResource();
  return true;
}

// A configured path is used as it is and needs its own trailing slash, since init() appends the
// manifest name directly. With none configured, a writable folder "/data/" gives
// "/data/customized_update/".
std::string CustomizedManager::getUpdateStoragePath() const {
  const std::string configured = kCustomizedUpdatePath;
  return configured.empty() ? pf::FileUtils::getInstance().getWritablePath() + "customized_update/" : configured;
}

void CustomizedManager::updateResource() {
  if (updating_) return;
  updating_ = true;
  auto updater = std::make_shared<pf::AssetUpdater>(kCustomizedManifestPath, getUpdateStoragePath());
  if (!updater->loadLocalManifest()) {
    print_manager("CustomizedManager: no local manifest %s", kCustomizedManifestPath);
    // Without this the mark would stay set and no later update could start in this run.
    updating_ = false;
    return;
  }
  // The member keeps the updater alive after this method returns, until didUpdateResource() hands
  // it on.
  updater_ = updater;
  // Progress reports are only logged. Any other event ends the update, and its number becomes the
  // code that listeners get.
  updater->update([this](const pf::AssetUpdater::Report& report) {
    if (report.event == pf::AssetUpdater::Event::UpdateProgression) {
      print_manager("CustomizedManager: update %s %.0f%%", report.assetId, report.percent);
      return;
    }
    didUpdateResource(static_cast<int>(report.event));
  });
}

void CustomizedManager::didUpdateResource(int code) {
  // Cleared before the message below, so a listener that calls checkUpdate() can start another
  // update.
  updating_ = false;
  // The updater is still on the stack of this report: it goes on the next frame.
  pf::Director::getInstance().getScheduler().scheduleOnce([finished = std::move(updater_)] {}, 0);
  // Comes before the message, so listeners that read getConfig() or getResVer() get the reloaded
  // table.
  useUpdatedResources();
  print_manager("CustomizedManager: resource update ended with %d", code);
  sendMsg("kDidUpdateCustomizedResource", pf::Table{{"code", code}});
}

// The order matters: the reload finds the updated table only once the storage folder is in the
// search paths. From then on getResVer() reports that table's version, which checkUpdate()
// compares with the server's.
void CustomizedManager::useUpdatedResources() {
  // Updated files are data found through the search paths: the storage folder comes first, and
  // the sign-in table is read again from there.
  pf::FileUtils::getInstance().addSearchPath(getUpdateStoragePath(), true);
  CustomizedSignAwardConfig().reload();
}

// ---- account migration ----

bool CustomizedManager::isQianyiOpen() { return switchOn(kConfigQianyiOpen); }

void CustomizedManager::setDidGetQianyi(bool didGet) {
  print_manager("CustomizedManager:setDidGetQianyi %s", didGet ? "true" : "false");
  didGetQianyi_ = didGet;
}

// Leaves qianyiFileData_ as a table in every case: a missing file, a failed load or contents of
// another kind all give an empty one. The flags are restored only from a file that belongs to the
// stored uid.
void CustomizedManager::openQianyiFile() {
  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kQianyiConfigFileName;
  qianyiFile_ = GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey());
  qianyiFileData_ = std::make_shared<pf::Table>(pf::Table::object());
  if (!pf::FileUtils::getInstance().isFileExist(path)) return;
  std::optional<pf::Table> loaded = qianyiFile_->load();
  if (loaded && loaded->is_object()) *qianyiFileData_ = std::move(*loaded);
  // A file without a uid reads as 0. For example, a file with uid 100 while 200 is stored is
  // emptied and saved, and nothing is restored from it.
  if (pf::TableReader::fieldOr(*qianyiFileData_, "uid", std::int64_t{0}) != storedUid()) {
    // Written for another account: that account's migration state is not this one's.
    *qianyiFileData_ = pf::Table::object();
    saveQianyiFile();
    return;
  }
  const pf::Table info = pf::TableReader::field(*qianyiFileData_, "info");
  // A file saved after a failed answer has a uid but no info, so didGetQianyi_ stays false for it.
  if (info.is_object()) restoreQianyi(info);
}

// Serves both a fresh answer and the saved copy of one, so the two must keep the same shape. A
// flag counts only when it equals true; an absent one reads as false.
void CustomizedManager::restoreQianyi(const pf::Table& info) {
  qianyiMatch_ = pf::TableReader::field(info, "match") == true;
  qianyiDidAward_ = pf::TableReader::field(info, "didAward") == true;
  qianyiInfoData_ = CustomizedQianyiInfoData::create(pf::TableReader::field(info, "award"));
  didGetQianyi_ = true;
}

// Passes the shared pointer, not a copy of the table. The other methods therefore change the table
// in place instead of replacing the pointer after a save was asked for.
void CustomizedManager::saveQianyiFile() { qianyiFile_->delaySave(qianyiFileData_, kStateFileSaveDelay); }

pf::Table CustomizedManager::qianyiRequestData(int uid) const {
  AppMiddleManager& native = gAppMiddleMgr();
  return pf::Table{{"uid", uid}, {"channel", native.device_getChannelId()}, {"udid", native.device_getUDID()}};
}

SendResult CustomizedManager::requestQianyiInfo(std::optional<int> uid) {
  if (!uid || *uid <= 0) return {false, "参数错误"};
  auto request = std::make_shared<RequestBase>(qianyiRequestData(*uid),
                                               [this](RequestBase& answered) { onQianyiInfo(answered); }, kQianyiInfoMessage);
  return gSocketClient().sendGameServer(request);
}

// The file table is rebuilt from the stored uid alone, so info from an earlier answer does not
// survive a failed one. didGetQianyi_ becomes true either way: it says that an answer came, not
// that it was good.
void CustomizedManager::onQianyiInfo(const RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  *qianyiFileData_ = pf::Table{{"uid", storedUid()}};
  if (request.getCode() == NetCode::OK) {
    restoreQianyi(answer);
    (*qianyiFileData_)["info"] = answer;
  } else {
    // A failed answer counts as no match, so no migration dialog opens.
    qianyiMatch_ = false;
    qianyiDidAward_ = false;
    qianyiInfoData_.reset();
  }
  saveQianyiFile();
  didGetQianyi_ = true;
  sendMsg("responseQianyiInfo", pf::Table{{"data", answer}, {"code", request.getCode()}});
}

SendResult CustomizedManager::requestQianyiGetAward(std::optional<int> uid) {
  if (!uid || *uid <= 0) return {false, "参数错误"};
  isRequestingQianyiAward_ = true;
  auto request = std::make_shared<RequestBase>(qianyiRequestData(*uid),
                                               [this](RequestBase& answered) { onQianyiGetAward(answered); }, kQianyiAwardMessage);
  SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent.ok) isRequestingQianyiAward_ = false;
  return sent;
}

void CustomizedManager::onQianyiGetAward(const RequestBase& request) {
  isRequestingQianyiAward_ = false;
  AwardDataPtr award;
  if (request.getCode() == NetCode::OK) {
    award = AwardData::create(request.getResponseTable());
    // Changes what getNeedShowAlert() returns: kind 1 becomes 2, and kind 3 becomes none.
    qianyiDidAward_ = true;
    pf::Table& file = *qianyiFileData_;
    // Info is missing when the last information answer failed; then the claim is kept in memory
    // only. Otherwise didAward is written into the saved answer, where restoreQianyi() finds it in
    // the next run.
    if (file.contains("info") && file["info"].is_object()) {
      file["info"]["didAward"] = true;
      saveQianyiFile();
    }
  }
  // The award dialog opens with the award's table form, as with every other award answer.
  sendMsg("responseQianyiGetAward", BusPayload(awardPayload(request.getCode(), award), award));
}

// The offer's fields are held untyped, so this getter and those below check the type on reading.
// None can mean that no offer is held or that the field is not of the expected type.
std::optional<std::string> CustomizedManager::getQianyiUrl() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getQianyiUrl()) : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiPackage() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getQianyiPackage()) : std::nullopt;
}

std::optional<int> CustomizedManager::getQianyiChannel() const {
  if (!qianyiInfoData_ || !qianyiInfoData_->getQianyiChannel().is_number()) return std::nullopt;
  return qianyiInfoData_->getQianyiChannel().get<int>();
}

std::optional<std::string> CustomizedManager::getQianyiName() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getQianyiName()) : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiTipUpdateMsg() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getTipUpdateMsg()) : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiForceUpdateMsg() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getForceUpdateMsg()) : std::nullopt;
}

std::optional<std::string> CustomizedManager::getQianyiGetAwardMsg() const {
  return qianyiInfoData_ ? pf::TableReader::as<std::string>(qianyiInfoData_->getQianyiGetAwardMsg()) : std::nullopt;
}

// None means the answer did not say, which stQianyiTipUpdateAlertClicked() records as "nil" and
// not as false.
std::optional<bool> CustomizedManager::getQianyiIsForce() const {
  if (!qianyiInfoData_ || !qianyiInfoData_->getForce().is_boolean()) return std::nullopt;
  return qianyiInfoData_->getForce().get<bool>();
}

bool CustomizedManager::isDidInstallQianyiPackage() const {
  const auto package = getQianyiPackage();
  // An empty package id counts as not installed, without asking the system.
  return package && !package->empty() && appServices().apkCheckInstall(*package);
}

// Nothing shows unless the switch is on and the account matches. With target channel 12, a build
// of channel 12 shows the award (3) until it is taken, then nothing. A build of channel 7 shows
// the hint (1) before the award and the forced update (2) after it. An unknown target is handled
// like a different channel.
std::pair<bool, int> CustomizedManager::getNeedShowAlert() {
  if (!isQianyiOpen() || !qianyiMatch_) return {false, 0};
  const auto target = getQianyiChannel();
  if (target && *target == appServices().getChannelId()) {
    return qianyiDidAward_ ? std::pair{false, 0} : std::pair{true, 3};
  }
  return qianyiDidAward_ ? std::pair{true, 2} : std::pair{true, 1};
}

void CustomizedManager::gotoDownloadPage() {
  // Once the target app is installed or the award is taken, there is nothing to download, so the
  // player is pointed to the other game instead.
  if (isDidInstallQianyiPackage() || qianyiDidAward_) {
    std::string text = kPausedVersionToast;
    // The toast text must keep its "%s": without it find() gives npos and replace() throws.
    text.replace(text.find("%s"), 2, getQianyiName().value_or(kOtherGameName));
    ScreenHost::get().addToast(text, kDownloadToastSeconds);
    return;
  }
  const auto url = getQianyiUrl();
  if (!url) return;
  // Only a web address goes to the browser; anything else could start another app or open a file.
  if (!pf::AssetUpdater::isHttpUrl(*url)) {
    print_manager("CustomizedManager: ignores a download address that is not http(s): %s", *url);
    return;
  }
  appServices().openUrl(*url);
}

// ---- statistics ----

void CustomizedManager::stClickedCustomizedButton(const pf::Table& noUpdateNeeded, const pf::Table& awardTaken) {
  addStEvent(kClickedCustomizedButtonEvent, stText(noUpdateNeeded) + ";" + stText(awardTaken));
}

// The third part is added here, for example "true;false;true" for a start from the game centre.
// The call may be the one that fixes getIsOpenFromCenter().
void CustomizedManager::stShowedCustomizedSignAlert(const pf::Table& first, const pf::Table& second) {
  addStEvent(kShowedCustomizedSignAlertEvent,
             stText(first) + ";" + stText(second) + ";" + stText(pf::Table(getIsOpenFromCenter())));
}

void CustomizedManager::stClickedButtonAtCustomizedSignAlert(const std::string& button) {
  addStEvent(kClickedButtonAtCustomizedSignAlertEvent, button);
}

void CustomizedManager::stAwardCustomizedSign(int code) { addStEvent(kAwardCustomizedSignEvent, std::to_string(code)); }

void CustomizedManager::stQianyiTipUpdateAlertShow(bool forced) {
  addStEvent(kQianyiTipUpdateAlertShowEvent, forced ? "true" : "false");
}

void CustomizedManager::stQianyiTipUpdateAlertClicked(const std::string& button) {
  const auto force = getQianyiIsForce();
  // The button comes first, then the force flag: "ok;true", or "ok;nil" when the offer has no
  // boolean.
  addStEvent(kQianyiTipUpdateAlertClickedEvent, button + ";" + stText(force ? pf::Table(*force) : pf::Table()));
}

void CustomizedManager::stQianyiForceUpdateAlertShow() { addStEvent(kQianyiForceUpdateAlertShowEvent, ""); }

void CustomizedManager::stQianyiForceUpdateAlertClicked(const std::string& button) {
  addStEvent(kQianyiForceUpdateAlertClickedEvent, button);
}

}  // namespace mj
