#pragma once
#include <cstdint>
#include <optional>

#include "ui/controllers/HomeController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the home screen. Its time is split between the plain home view and the home room
// list; the two start times are held once for the whole program and shared by every home scene, so
// a home scene built while another shows restarts the home period.
class HomeScene : public SceneBase {
 public:
  HomeScene() : SceneBase("HomeScene") {}
  void ctor(const pf::Table& params) override;

  // The room list opened: the home period ends and the room-list period starts.
  void didShowedRoomList();
  // The room list closed: the room-list period ends and the home period starts.
  void didClosedRoomList();
  // Reports the running period and clears both; the measured seconds are not used.
  void stSceneDuration(std::int64_t seconds) override;

  // Back to a program start: no period running.
  static void resetPeriods();

 protected:
  void initController(const pf::Table& params) override { addController<HomeController>(params); }

 private:
  static void report(const char* sceneName, std::optional<std::int64_t>& start);
};

}  // namespace mj
