#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "launch/LaunchManagerBase.h"
#include "platform/base/Result.h"

namespace mj::launch {

// The launcher's statistics: each event goes out at once, alone, as one "launch_client_event"
// message over the launcher's HTTP channel. A message that cannot be sent, or whose answer fails, is
// lost.
class STManager : public LaunchManagerBase {
 public:
  static constexpr int kClientActivate = 1;
  static constexpr int kRegengStatusChange = 2;
  static constexpr int kRegengAlertStatusChange = 3;
  static constexpr int kRegengAlertOnClicked = 4;
  static constexpr int kUpdateStatusChange = 5;
  static constexpr int kUpdateAlertStatusChange = 6;
  static constexpr int kUpdateAlertOnClicked = 7;
  static constexpr int kRegengCheck = 341;
  static constexpr int kUpdateCheck = 342;
  // Sequence numbers wrap to 0 after 99999999.
  static constexpr std::int64_t kSeqModulo = 100000000;

  // A value the caller does not have is written "nil".
  using Field = std::optional<std::string>;
  static std::string flag(bool value) { return value ? "true" : "false"; }

  pf::Result<bool> stClientActivate();
  // The large flag is none ("nil") while the server list is not known.
  pf::Result<bool> stRegengStatusChange(bool forced, std::optional<bool> notSmall, int status, const Field& reason);
  pf::Result<bool> stRegengAlertStatusChange(bool forced, int status);
  pf::Result<bool> stRegengAlertOnClicked(bool forced, int status, const Field& buttonTitle);
  pf::Result<bool> stUpdateStatusChange(bool forced, bool silent, int status, const Field& message);
  pf::Result<bool> stUpdateAlertStatusChange(bool forced, bool silent, int status);
  pf::Result<bool> stUpdateAlertOnClicked(bool forced, bool silent, int downloadStatus, const Field& buttonTitle);
  // Result: 1 a resource update is due, 2 none is, 3 the request failed.
  pf::Result<bool> stRegengCheck(int result, bool forced);
  // Result: the check's result value, none when the request failed.
  pf::Result<bool> stUpdateCheck(int checkType, std::optional<int> result, bool forced, bool silent, bool downloaded);

  // Numbers the event, prefixes the label with "-1;" and sends it.
  pf::Result<bool> addEvent(int id, const std::string& label);

  // The class name of the running scene, "UNKNOWN" when there is none.
  static std::string sceneName();
  // The first activation, stored at the first call.
  std::string activationDate();

 private:
  static std::string join(std::initializer_list<Field> fields);
  std::string network() const;
  std::string carrier() const;
};

}  // namespace mj::launch
