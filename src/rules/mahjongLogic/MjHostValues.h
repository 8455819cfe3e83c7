#pragma once
#include <string>

#include "platform/base/HostSlot.h"

namespace mj {

// The few values of the device and of the local data that the rules engine reads. Unbound: no
// user-data folder (files go to the working folder) and no developer values.
class MjHostValues : public pf::HostSlot<MjHostValues> {
 public:
  virtual ~MjHostValues() = default;

  // The folder for the program's own files, ending with a separator, or "".
  virtual std::string getUserDataSavePath() const { return {}; }
  // The developer's stored test pattern id (developer builds); 0 when none is stored.
  virtual int getTestWinPoint() const { return 0; }
  // A number the developer stored in the local data under the key (developer builds); 0 when none.
  virtual double getDeveloperNumber(const std::string& key) const {
    (void)key;
    return 0;
  }
  // The same for the Sichuan patterns (kTestSiChuanWinPoint).
  virtual int getTestSiChuanWinPoint() const { return 0; }
};

}  // namespace mj
