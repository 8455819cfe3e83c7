#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

class AlertRootLayer;
class HallData;
class RoomData;

// What a view may ask of the running screen, whatever screen it is: its name, its dialog stack,
// toasts and atlases, the network and login checks, the event actions that server data names by
// number, the profile reload and the road to a room or table. Every screen controller answers it;
// views reach it through the application context and never name the controller.
class ScreenContext : public virtual ViewTarget {
 public:
  // Other code compares it to tell which screen is current.
  virtual const std::string& getClassName() const = 0;
  virtual std::shared_ptr<AlertRootLayer> getAlertRootLayer() const = 0;
  // Dialogs on the dialog stack, 0 without one.
  virtual int getAlertCount() const = 0;
  virtual void addToast(const std::string& text, double seconds) = 0;
  // Loads the atlas for this screen, which unloads it when it is left.
  virtual void addPlist(const std::string& path) = 0;
  // True when server actions may go ahead; otherwise the player is shown why.
  virtual bool checkNetword() = 0;
  virtual bool getIsLogin() = 0;
  virtual bool getNeedShowNetworkError() const = 0;
  virtual void reloadProfile() = 0;
  virtual void backOnClicked() = 0;
  virtual bool getEnableBack() const = 0;
  virtual void doEventAction(std::optional<int> actionId, const pf::Table& params = pf::Table::object()) = 0;
  virtual bool isExistActionById(int actionId) = 0;
  virtual bool isExistGame() = 0;
  virtual void quickEnterRoom(const HallData* hall) = 0;
  virtual void enterRoom(const RoomData* room) = 0;
  virtual void enterTable(int mode, bool needGuide) = 0;
};
using ScreenContextPtr = std::shared_ptr<ScreenContext>;

}  // namespace mj
