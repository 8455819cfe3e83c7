#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/PageView.h"
#include "devtools/TestLayerBase.h"
#include "devtools/TestViewConfig.h"

namespace mj {

class TestMenuLayer;
using TestMenuLayerPtr = std::shared_ptr<TestMenuLayer>;

// The test menu: the entries of TestViewConfig as grey tiles on pages of 3 columns by 5 rows over
// the whole screen. A tap on a tile reports the entry and its index counted across pages (from 1);
// the menu stays open under what the entry opens.
class TestMenuLayer : public TestLayerBase {
 public:
  using Callback = std::function<void(TestMenuLayer& menu, const TestMenuEntry& entry)>;
  using HiddenListener = std::function<void(TestMenuLayer& menu)>;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kPerPage = kColumns * kRows;
  static constexpr float kPadTop = 65, kPadBottom = 5, kPadLeft = 20, kPadRight = 20, kGap = 10;
  static constexpr float kTileFontSize = 34;

  static TestMenuLayerPtr create(std::vector<TestMenuEntry> entries = TestViewConfig::entries());
  explicit TestMenuLayer(std::vector<TestMenuEntry> entries);

  TestMenuLayer& setCallBack(Callback callback);
  // Told when the menu starts to close.
  TestMenuLayer& setHiddenListener(HiddenListener listener);
  void hide(bool animated) override;
  const std::vector<TestMenuEntry>& getEntries() const { return entries_; }
  const pf::PageViewPtr& getPageView() const { return pageView_; }
  // The tile of the entry index (from 1), and its index as a tap reports it.
  pf::NodePtr getTile(int index) const;
  int getLastTappedIndex() const { return lastTapped_; }

  static pf::Size tileSize(const pf::Size& screen);
  // The page (from 0) and the tile's bottom-left corner on its page for an entry index from 1.
  static int pageOf(int index) { return (index - 1) / kPerPage; }
  static pf::Vec2 tileOrigin(int index, const pf::Size& screen);

 protected:
  void buildContent() override;

 private:
  void tapped(int index);

  std::vector<TestMenuEntry> entries_;
  Callback callback_;
  HiddenListener hidden_;
  pf::PageViewPtr pageView_;
  std::vector<pf::NodePtr> tiles_;
  int lastTapped_ = 0;
};

}  // namespace mj
