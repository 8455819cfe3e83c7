#pragma once
#include <optional>

#include "ui/controllers/StandInController.h"
#include "ui/controllers/components/PrivateTableTarget.h"

namespace mj {

// The controller of the private-room table, standing in until that screen is built. It keeps the
// desk status it shows (none: forgotten) and leaves the room for the private hall.
class PrivateTableController : public StandInController, public PrivateTableTarget {
 public:
  PrivateTableController() : StandInController("PrivateTableController", "私人房牌桌") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }

  std::optional<int> getRoomStatus() const { return roomStatus_; }
  void setRoomStatus(std::optional<int> status) { roomStatus_ = status; }
  void resetPrivateData() override { roomStatus_.reset(); }
  // Needs the connection; the exit answer is not waited for.
  bool doRequestExitRoom() override;

 private:
  std::optional<int> roomStatus_;
};

}  // namespace mj
