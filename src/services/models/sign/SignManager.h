#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The daily sign-in. Not built yet: the sign-in state of the system information is only logged.
// It keeps what the home screen's start-up dialogs ask: whether the sign information arrived, its
// kind and today's state, the seven-day red-envelope sign-in, whether the newbie sign-in opened by
// itself in this run, and whether a guest refused to log in for the red envelope.
class SignManager : public ManagerBase {
 public:
  static constexpr int kNewbieSignType = 1;

  virtual void updateSignInfo(const pf::Table& info);
  virtual bool getTodayIsSigned() { return todayIsSigned_; }
  void setTodayIsSigned(bool signed_) { todayIsSigned_ = signed_; }
  virtual int getTodaySignDay() { return 0; }
  // The seven-day red-envelope sign-in stands on its last day.
  virtual bool isSevenDayHongBaoSignLastDay() { return false; }
  bool getIsDidGetSignInfo() const { return didGetSignInfo_; }
  void setIsDidGetSignInfo(bool didGet) { didGetSignInfo_ = didGet; }
  int getSignType() const { return signType_; }
  void setSignType(int type) { signType_ = type; }
  // A day of the seven-day red-envelope sign-in is open and not signed; and whether it is a double day.
  bool hasSevenDayHongBaoSign() const { return sevenDayHongBaoSign_; }
  bool todayIsDoubleHongBaoSign() const { return doubleHongBaoSign_; }
  void setSevenDayHongBaoSign(bool open, bool isDouble = false) {
    sevenDayHongBaoSign_ = open;
    doubleHongBaoSign_ = isDouble;
  }
  bool getIsDidAutoShow() const { return didAutoShow_; }
  void setIsDidAutoShow(bool shown) { didAutoShow_ = shown; }
  bool getGuestLingQuHongBaoDidRefuseLogin() const { return guestRefusedLogin_; }
  void setGuestLingQuHongBaoDidRefuseLogin(bool refused) { guestRefusedLogin_ = refused; }

 private:
  bool todayIsSigned_ = false;
  bool didGetSignInfo_ = false;
  int signType_ = 0;
  bool sevenDayHongBaoSign_ = false;
  bool doubleHongBaoSign_ = false;
  bool didAutoShow_ = false;
  bool guestRefusedLogin_ = false;
};

}  // namespace mj
