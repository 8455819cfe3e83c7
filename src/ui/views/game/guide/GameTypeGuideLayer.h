#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace mj {

// What the guide tells its target: the player passed the last page.
struct GameTypeGuideTarget : public virtual ViewTarget {
  virtual void guideFinishedOnClicked(int gameType) = 0;
};

// The first-time pages of a rule variant: full-screen pictures paged by a continue button, the
// last page's button ending the guide. A dimming layer takes every touch, so only the button moves
// on. A page's picture is loaded when the page is first reached.
class GameTypeGuideLayer : public NodeBase, public BlockLayerClickTarget {
 public:
  static constexpr int kPictureTag = 12;
  static constexpr float kScrollDelay = 0.05f;
  static constexpr float kHideTime = 0.1f;
  static constexpr float kRemoveDelay = 0.01f;
  static constexpr const char* kContinueTitle = "继  续";
  static constexpr const char* kFinishTitle = "我知道了";

  struct Range {
    int start = 0;
    int length = 0;
  };

  // From a GameTypeGuideConfig row.
  explicit GameTypeGuideLayer(const pf::Table& row);
  static std::shared_ptr<GameTypeGuideLayer> create(const pf::Table& row);

  static std::string getCocosName() { return "res/ccs/app/guide/GameTypeGuideNode.json"; }
  // The ranges of a row in order of their start.
  static std::vector<Range> rangesOf(const pf::Table& row);
  // The picture number of page p (from 1), 0 past the last range.
  int getCurIndex(int page) const;
  static std::string getPageNumTxt(int current, int total) { return std::to_string(current) + "/" + std::to_string(total); }

  const VKButtonPtr& getContinuedBtn();
  const VKButtonPtr& getFinishedBtn();
  void continuedBtnOnClicked();
  void blockLayerDidClicked(BlockLayer& layer) override { (void)layer; }
  void hide(bool animated);

  int getGameType() const { return gameType_; }
  int getCurPage() const { return curPage_; }
  int getTotal() const { return total_; }
  const pf::PageViewPtr& getPageView() const { return pageView_; }
  const pf::TextPtr& getPageNumLabel() const { return pageNumLabel_; }
  // The picture file of that number, from the row's pattern.
  std::string pictureName(int number) const;

 private:
  void initLayout();
  void addBlockLayer();
  void insertPageContent(int page);
  void scrollToPage(int page);
  void updatePageNumLabel();
  VKButtonPtr newButton(const char* title);

  std::string pattern_;
  int gameType_ = 0;
  std::vector<Range> ranges_;
  int total_ = 0;
  int curPage_ = 1;
  BlockLayerPtr blockLayer_;
  pf::NodePtr layout_;
  pf::NodePtr btnNode_;
  pf::PageViewPtr pageView_;
  pf::TextPtr pageNumLabel_;
  VKButtonPtr continuedBtn_;
  VKButtonPtr finishedBtn_;
};

}  // namespace mj
