#pragma once
#include <memory>

#include "services/models/activity/ActivityData.h"
#include "ui/views/SceneRootLayer.h"

namespace mj {

// The activity details screen: the background, a menu with only its back button, a large frame and
// the page of one activity: the class its record names, else its template's full-screen page, made
// once the template has downloaded (the loading text shows meanwhile).
class ActivityDetailsRootLayer : public SceneRootLayer {
 public:
  // {data = the activity record}.
  explicit ActivityDetailsRootLayer(const pf::Table& params = pf::Table::object());
  // Lays the screen out with the controller as the target of its menu and page.
  void build(const ViewTargetPtr& controller);

  void waitingInfo(const ActivityDataPtr& record);
  void showInfo(int tplId);
  void pushAwardInfo(const pf::Table& award);
  void reloadView() override;
  void reloadView(const ActivityDataPtr& record);

  const ActivityDataPtr& getData() const { return data_; }
  const pf::NodePtr& getDetailsLayer() const { return detailsLayer_; }
  bool getDidShowLoading() const { return didShowLoading_; }

 private:
  void addPage(const pf::NodePtr& page);

  ActivityDataPtr data_;
  // The page class the record names (its contextFileName), as the record came.
  std::string contextFileName_;
  pf::NodePtr detailsLayer_;
  pf::NodePtr frame_;
  bool didShowLoading_ = false;
};

}  // namespace mj
