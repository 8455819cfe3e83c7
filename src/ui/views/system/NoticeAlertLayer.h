#pragma once
#include <memory>
#include <vector>

#include "services/models/notice/NoticeData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// "公  告": the server's notice as a column of texts, pictures and gaps, added one per frame, with an
// optional button. The button runs the notice's event action only when its id is one; otherwise it
// closes like the close button. Server texts are shown as they are, never read as commands.
class NoticeAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 560;
  static constexpr float kTextWidth = 898;
  static constexpr float kButtonRoom = 90;
  static constexpr const char* kTitle = "公  告";
  static constexpr const char* kDefaultButtonTitle = "确   定";

  explicit NoticeAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<NoticeAlertLayer> create(const pf::Table& notice);
  static void registerView();

  void gotoOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close(pf::Node* sender = nullptr) override;

  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  const VKButtonPtr& getButton() const { return button_; }
  const std::vector<pf::NodePtr>& getEntryNodes() const { return entries_; }
  // The decoded content list (empty when it does not decode) and action info (null when absent).
  const pf::Table& getContentTable() const { return content_; }
  const pf::Table& getActionInfoTable() const { return actionInfo_; }

 private:
  void initLayout();
  bool hasAction() const;
  void addNextEntry();
  pf::NodePtr newEntry(const pf::Table& entry) const;
  void layoutEntries();

  NoticeDataPtr notice_;
  pf::Table content_ = pf::Table::array();
  pf::Table actionInfo_;
  std::size_t nextEntry_ = 0;
  pf::ScrollViewPtr scrollView_;
  VKButtonPtr button_;
  std::vector<pf::NodePtr> entries_;
};

}  // namespace mj
