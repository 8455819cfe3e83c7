#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/models/base/ManagerBase.h"
#include "services/models/customized/CustomizedQianyiInfoData.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/base/Geometry.h"

namespace pf {
class AssetUpdater;
}

namespace mj {

class GameState;

// The bundled manifest of the channel resources.
inline constexpr const char* kCustomizedManifestPath = "manifest/customized_project.manifest";
// Where the channel resources are updated to; empty: the writable folder's "customized_update/".
inline constexpr const char* kCustomizedUpdatePath = "";

// The two features of one store channel's game centre.
//
// Privilege sign-in: a player who starts the game from the game centre may take a daily award. The
// manager fetches the sign-in state once per run, claims the award, and keeps the feature's
// channel resources current with a resource update of their own (one at a time).
//
// Account migration: the server may ask a matching account to move to a target package. The
// manager asks whether this account matches, decides which dialog the home screen shows, opens the
// download page, claims the migration award, and keeps the state in its own state file across runs
// (emptied when another account's uid is stored).
//
// A socket close drops the requests in flight without answers, so it clears their in-flight marks.
class CustomizedManager : public ManagerBase {
 public:
  CustomizedManager();
  ~CustomizedManager() override;

  void init() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override;

  // ---- privilege sign-in ----
  virtual bool isTeQuanOpen();
  // The configuration row; an empty table when the table cannot be read.
  static pf::Table getConfig();
  static std::string getResVer();
  // The dialog's text colour from the configuration's colorStr, derived once.
  static std::optional<pf::Color3B> getColor();
  // The native bridge's answer unless a value was set (none: ask the bridge again).
  bool getIsLaunchFromCenter() const;
  void setIsLaunchFromCenter(std::optional<bool> launched) { launchFromCenter_ = launched; }
  bool getIsOpenFromCenter();
  const CustomizedSignDataPtr& getCustomizedSignData() const { return customizedSignData_; }
  void setCustomizedSignData(CustomizedSignDataPtr data) { customizedSignData_ = std::move(data); }
  bool getNeedAutoShow() const { return needAutoShow_; }
  void setNeedAutoShow(bool flag) { needAutoShow_ = flag; }
  bool getIsUpdating() const { return updating_; }
  bool getIsRequestingCustomizedInfo() const { return requestingCustomizedInfo_; }

  virtual SendResult requestCustomizedSignInfo(std::optional<int> uid);
  SendResult requestCustomizedSignAward(std::optional<int> uid);
  // True when the held state expects other channel resources; the update is then started.
  bool checkUpdate();

  // ---- account migration ----
  virtual bool isQianyiOpen();
  virtual SendResult requestQianyiInfo(std::optional<int> uid);
  SendResult requestQianyiGetAward(std::optional<int> uid);
  bool getDidGetQianyi() const { return didGetQianyi_; }
  virtual void setDidGetQianyi(bool didGet);
  bool getDidShowQianyi() const { return didShowQianyi_; }
  void setDidShowQianyi(bool didShow) { didShowQianyi_ = didShow; }
  bool getQianyiMatch() const { return qianyiMatch_; }
  bool getQianyiDidAward() const { return qianyiDidAward_; }
  bool getIsRequestingQianyiAward() const { return isRequestingQianyiAward_; }
  const CustomizedQianyiInfoDataPtr& getQianyiInfoData() const { return qianyiInfoData_; }
  std::optional<std::string> getQianyiUrl() const;
  std::optional<std::string> getQianyiPackage() const;
  std::optional<int> getQianyiChannel() const;
  std::optional<std::string> getQianyiName() const;
  virtual std::optional<std::string> getQianyiTipUpdateMsg() const;
  std::optional<std::string> getQianyiForceUpdateMsg() const;
  std::optional<std::string> getQianyiGetAwardMsg() const;
  std::optional<bool> getQianyiIsForce() const;
  bool isDidInstallQianyiPackage() const;
  // (show, kind): 1 hint to update, 2 forced update, 3 the migration award; (false, 0) for none.
  virtual std::pair<bool, int> getNeedShowAlert();
  void gotoDownloadPage();
  // The migration state file's contents as they stand.
  const pf::Table& getQianyiFileData() const { return *qianyiFileData_; }

  // ---- statistics; values as text, flags as "true", "false" or "nil" ----
  void stClickedCustomizedButton(const pf::Table& noUpdateNeeded, const pf::Table& awardTaken);
  void stShowedCustomizedSignAlert(const pf::Table& first, const pf::Table& second);
  void stClickedButtonAtCustomizedSignAlert(const std::string& button);
  void stAwardCustomizedSign(int code);
  void stQianyiTipUpdateAlertShow(bool forced);
  void stQianyiTipUpdateAlertClicked(const std::string& button);
  void stQianyiForceUpdateAlertShow();
  void stQianyiForceUpdateAlertClicked(const std::string& button);

 private:
  void openQianyiFile();
  void restoreQianyi(const pf::Table& info);
  void saveQianyiFile();
  void onCustomizedSignInfo(const RequestBase& request);
  void onCustomizedSignAward(const RequestBase& request);
  void onQianyiInfo(const RequestBase& request);
  void onQianyiGetAward(const RequestBase& request);
  void updateResource();
  void didUpdateResource(int code);
  void useUpdatedResources();
  std::string getUpdateStoragePath() const;
  pf::Table qianyiRequestData(int uid) const;

  // Privilege sign-in.
  bool needAutoShow_ = true;
  CustomizedSignDataPtr customizedSignData_;
  bool requestingCustomizedInfo_ = false;
  bool updating_ = false;
  std::optional<bool> isOpenFromCenter_;
  std::optional<bool> launchFromCenter_;
  std::shared_ptr<pf::AssetUpdater> updater_;

  // Account migration.
  bool didGetQianyi_ = false;
  bool didShowQianyi_ = false;
  CustomizedQianyiInfoDataPtr qianyiInfoData_;
  bool qianyiMatch_ = false;
  bool qianyiDidAward_ = false;
  bool isRequestingQianyiAward_ = false;
  std::shared_ptr<GameState> qianyiFile_;
  std::shared_ptr<pf::Table> qianyiFileData_ = std::make_shared<pf::Table>(pf::Table::object());
};

}  // namespace mj
