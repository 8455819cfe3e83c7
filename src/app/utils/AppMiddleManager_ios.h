#pragma once
#include <string>
#include <vector>

#include "app/utils/AppMiddleManagerNative.h"

namespace mj {

// The bridge on iOS: each native operation is one call of the class method of the same name of the
// app's bridge class, with one dictionary of named arguments. Results that come later arrive through
// the handler registered at start-up, which hands them to handleEvent.
class AppMiddleManager_ios : public AppMiddleManagerNative {
 public:
  static constexpr const char* kClassName = "AppNativeBridge";

  explicit AppMiddleManager_ios(pf::NativeCall* call) : AppMiddleManagerNative(call) {}

  int getPlatform() override;
  std::string getAudioFileSuffix() override;
  bool app_isAppStore() override;
  void registerScriptHandler(pf::NativeHandler handler) override;
  bool checkInstallQQ() override;
  void speech_play(const std::string& path) override;

  std::string config_getStringForKey(const std::string& key,
                                     const std::string& defaultValue = "") override;
  std::string pay_pay(std::int64_t uid, int goodsId, int price, int payType,
                      const std::string& productName, const std::string& productDesc,
                      int orderRandNum, int give) override;
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList() override;
  void pay_setGoodsJfidListString(const std::string& text) override;
  void pay_setWechat(const std::string& text) override;
  bool apk_install(const std::string& url, const std::string& packageName) override;
  bool apk_checkInstall(const std::string& packageName) override;
  ShareResult share_text2WX(const std::string& text, int scene) override;
  ShareResult share_image2WX(const std::string& filePath, int scene) override;
  ShareResult share_web2WX(const std::string& url, const std::string& title,
                           const std::string& description, const std::string& thumbPath,
                           int scene) override;
  ShareResult share_web2QQ(const std::string& url, const std::string& title,
                           const std::string& description, const std::string& thumbPath) override;
  ShareResult share_web2QZone(const std::string& url, const std::string& title,
                              const std::string& description,
                              const std::string& thumbPath) override;
  void st_beginLogPageView(const std::string& pageName) override;
  void st_endLogPageView(const std::string& pageName) override;
  void st_event(const std::string& eventId, const std::optional<std::string>& label = {}) override;
  void st_beginEvent(const std::string& eventId,
                     const std::optional<std::string>& label = {}) override;
  void st_endEvent(const std::string& eventId,
                   const std::optional<std::string>& label = {}) override;
  void st_pay(int cash, int source, int itemId, int amount, int price) override;
  void st_buy(int itemId, int amount, int price) override;
  void st_use(int itemId, int amount, int price) override;
  void st_bonus(int itemId, int amount, int price, int source) override;
  void st_setUserLevel(int level) override;
  void st_setUserInfo(const std::string& userId, int sex, int age,
                      const std::string& platform) override;
  void st_onProfileSignIn(const std::string& first, const std::string& second) override;
  std::string device_getDeviceName() override;
  void device_vibrate(int duration) override;
  bool device_callService(std::int64_t uid, const std::string& phoneNumber) override;
  bool device_camera(int source) override;
  bool device_notification(const std::string& title, const std::string& text,
                           int delay) override;
  std::string device_getUUID() override;
  std::string device_getUDID() override;
  bool device_isSupportSmsPay() override;
  bool device_copyString(const std::string& text) override;
  void app_setUid(std::optional<std::int64_t> uid = {}) override;
  bool customized_isLaunchFromCenter() override;
  void app_authorizeLoginWithType(int authorizeType) override;
  bool app_authorizeDidEnterScene(int authorizeType = 0) override;
  bool customized_openGameCenter() override;
  void update_player_info(const std::string& level, const std::string& nickname) override;
  bool speech_startRecord() override;
  bool speech_stopRecord(bool isCancel) override;

 protected:
  pf::NativeResult callWithoutArgs(const std::string& method, Result result) override;
  std::string deviceInfoFallback() const override;

 private:
  pf::NativeResult call(const std::string& method, const pf::Table& namedArgs = pf::Table::object());
  bool callBool(const std::string& method, const pf::Table& namedArgs = pf::Table::object());

  std::optional<bool> isAppStore_;
};

}  // namespace mj
