#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "platform/render/Label.h"

namespace mj {

class HomePackageNode;

// What the gift-pack button tells its target (the home controller).
class HomePackageNodeTarget : public virtual ViewTarget {
 public:
  // The countdown shown reached its end; the target refreshes the button.
  virtual void homePackageCountDownFinish(HomePackageNode&) {}
};

// The home menu's gift-pack box: the box icon (or, with one stored pack, that pack's own icon
// moved right), a red-point count and the countdown of the first pack that has an end. While the
// board of several packs is open the button shows its open face without badge or countdown.
// Data: {info: storage entries, totalRedPoint, redPointData: {pid: [goods, award]}}.
class HomePackageNode : public VKButton {
 public:
  static constexpr const char* kAtlas = "res/texture/package_public.plist";
  static constexpr const char* kBoxFrame = "#home_btn_cflb1.png";
  static constexpr const char* kOpenFrame = "#home_btn_cflb.png";
  static constexpr const char* kSingleFrameFormat = "#%s";
  static constexpr const char* kTimeBacking = "#home_btn_cflb_time.png";
  static constexpr int kIconTag = 11;
  static constexpr float kOnScale = 1.06f;
  // How far a single pack's icon moves right of the centre.
  static constexpr float kSingleShift = 10;

  HomePackageNode();

  // Refreshes the face from the data; null is ignored.
  void resetData(const pf::Table& data);
  // True: the normal face; false: the face while the board is open. Given data replaces the stored.
  void showUI(bool normal, const pf::Table& data = nullptr);
  // The end of the countdown shown; none without one.
  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  bool getIsShowBoardLayer() const { return isShowBoardLayer_; }
  const pf::Table& getData() const { return data_; }
  void setData(const pf::Table& data) { data_ = data; }
  float getDeltaTime() const { return deltaTime_; }
  void setDeltaTime(float deltaTime) { deltaTime_ = deltaTime; }

  const pf::NodePtr& getIcon() const { return icon_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const pf::NodePtr& getTimeBacking() const { return timeBacking_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }

 private:
  const pf::Table& entries() const;
  // The first entry with an end above 0, in list order; none without one.
  std::optional<std::int64_t> firstEnd() const;
  void setIconFrame(const std::string& frame, float shift);
  void placeBadgeAndTime(float shift);
  void showCountDown(bool visible);
  void startCountDown(std::int64_t end);

  pf::Table data_;
  int totalRedPoint_ = 0;
  float deltaTime_ = 0;
  std::optional<std::int64_t> endTimestamp_;
  std::optional<std::int64_t> startShowTimestamp_;
  bool isShowBoardLayer_ = true;
  pf::NodePtr background_;
  pf::NodePtr icon_;
  std::shared_ptr<RedPointNode> redPoint_;
  pf::NodePtr timeBacking_;
  pf::LabelPtr timeLabel_;
};
using HomePackageNodePtr = std::shared_ptr<HomePackageNode>;

}  // namespace mj
