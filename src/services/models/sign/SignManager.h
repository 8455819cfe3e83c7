#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/sign/SignDayData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The daily sign-in. The server says which calendar is in use (normal, newbie, or the seven-day
// red-envelope calendar with its second week), which day it is and whether today is taken; the
// calendars themselves are the three tables shipped with the client. The manager picks the table,
// marks the days, sends the claim (one at a time) and keeps the storage box's sign-in packs up to
// date.
class SignManager : public ManagerBase {
 public:
  static constexpr int kNormalSignType = 0;
  static constexpr int kNewbieSignType = 1;
  static constexpr const char* kSignInfoEvent = "responseSignInfo";
  static constexpr const char* kSignAwardEvent = "responseSignAward";
  static constexpr const char* kRedSignAwardEvent = "responseRedSignAward";
  static constexpr const char* kBadParameters = "参数错误";
  static constexpr const char* kClaiming = "签到领取中";

  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string&) override { reloadConfig(); }
  void didChangeDay() override;
  void didDisconnectedSocket() override { resetState(false); }
  void didDisconnectedHttp() override { resetState(false); }

  virtual void updateSignInfo(const pf::Table& info);
  SendResult requestSignInfo(std::optional<std::int64_t> uid);
  SendResult requestSignAward(std::optional<std::int64_t> uid);

  const std::vector<SignDayDataPtr>* getAllSignData(std::optional<int> type);
  std::optional<int> getSignVer(std::optional<int> type);
  SignDayDataPtr getSignDataWithDay(std::optional<int> day);
  std::map<int, bool> getDidSignMap() const;
  const std::vector<SignDayDataPtr>* getAcitivityShowAllSignData();
  bool getAcitivityShowHasSign();
  bool isSevenDayHongBaoSign() const { return redSignOpen_ && todaySignDay_ <= 7; }
  bool hasSevenDayHongBaoSign() const;
  virtual bool isSevenDayHongBaoSignLastDay() { return isSevenDayHongBaoSign() && todaySignDay_ == 7; }
  // The first seven red-envelope days with their statuses set; none outside the seven days.
  std::optional<std::vector<SignDayDataPtr>> getSevenDayHongBaoSignData();
  bool todayIsDoubleHongBaoSign();
  // The end of the seven days as a server time: 01:01:00 (UTC+8) on the day after day 7; 0 outside.
  std::int64_t getHongBaoRemainTime() const;

  std::optional<int> getSignType() const { return signType_; }
  void setSignType(std::optional<int> type) { signType_ = type; }
  virtual bool getTodayIsSigned() { return todayIsSigned_; }
  void setTodayIsSigned(bool taken) { todayIsSigned_ = taken; }
  virtual int getTodaySignDay() { return todaySignDay_; }
  void setTodaySignDay(int day) { todaySignDay_ = day; }
  bool getRedSignOpen() const { return redSignOpen_; }
  void setRedSignOpen(bool open) { redSignOpen_ = open; }
  std::int64_t getRedSignStatus() const { return redSignStatus_; }
  void setRedSignStatus(std::int64_t status) { redSignStatus_ = status; }
  int getRedSignNowDay() const { return redSignNowDay_; }
  void setRedSignNowDay(int day) { redSignNowDay_ = day; }
  bool getIsDidGetSignInfo() const { return didGetSignInfo_; }
  void setIsDidGetSignInfo(bool didGet) { didGetSignInfo_ = didGet; }
  bool getIsDidAutoShow() const { return didAutoShow_; }
  void setIsDidAutoShow(bool shown) { didAutoShow_ = shown; }
  bool getGuestLingQuHongBaoDidRefuseLogin() const { return guestRefusedLogin_; }
  void setGuestLingQuHongBaoDidRefuseLogin(bool refused) { guestRefusedLogin_ = refused; }
  bool didGetSevenDayHongBaoSignAward() const { return sevenDayAward_; }
  void setDidGetSevenDayHongBaoSignAward(bool got) { sevenDayAward_ = got; }
  bool didGetSevenDayHongBaoSignLastDayAward() const { return sevenDayLastAward_; }
  void setDidGetSevenDayHongBaoSignLastDayAward(bool got) { sevenDayLastAward_ = got; }
  bool getIsRequestingSignAward() const { return claiming_; }
  const std::vector<SignDayDataPtr>& getAllSignNormalData();
  const std::vector<SignDayDataPtr>& getAllSignNewbieData();
  const std::vector<SignDayDataPtr>& getAllSignRedData();
  int getSignNormalVer();
  int getSignNewbieVer();
  int getSignRedVer();

 private:
  struct Calendar {
    std::vector<SignDayDataPtr> days;
    int ver = 0;
  };
  void ensureConfig();
  void resetState(bool dayChange);
  void onSignInfo(RequestBase& answer, const pf::Table& sent);
  void onSignAward(RequestBase& answer, const pf::Table& sent);
  void updateStorage();
  bool dayTaken(int day) const;

  std::optional<int> signType_;
  bool todayIsSigned_ = false;
  int todaySignDay_ = 1;
  bool redSignOpen_ = false;
  std::int64_t redSignStatus_ = 0;
  int redSignNowDay_ = 1;
  bool didGetSignInfo_ = false;
  bool didAutoShow_ = false;
  bool guestRefusedLogin_ = false;
  bool sevenDayAward_ = false;
  bool sevenDayLastAward_ = false;
  bool claiming_ = false;
  bool configRead_ = false;
  Calendar normal_, newbie_, red_;
};

}  // namespace mj
