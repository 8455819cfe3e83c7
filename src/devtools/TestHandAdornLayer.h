#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/extensions/DraggableProtocolEx.h"
#include "devtools/TestHandAdornConfig.h"
#include "devtools/TestHandEditorBase.h"

namespace mj {

// The adornment frame editor: for each hand entry and each of its adornments it shows the hand's
// frames with the adornment's own frame over each, lets the developer place every adornment frame,
// previews hand and adornment together and writes the adornment frame-config file (no frame time:
// an adornment plays at its hand's).
class TestHandAdornLayer : public TestHandEditorBase {
 public:
  static constexpr const char* kSaveLog = "TestHandAdornLayer:save() -fullPath ";
  static constexpr const char* kPrevAdornTitle = "上个装饰";
  static constexpr const char* kNextAdornTitle = "下个装饰";

  static std::shared_ptr<TestHandAdornLayer> create(std::vector<TestHandAdornEntry> entries = TestHandAdornConfig::entries());
  explicit TestHandAdornLayer(std::vector<TestHandAdornEntry> entries);

  void loadHandConfig(const TestHandAdornEntry& entry);
  void loadAdornConfig(const TestHandAdorn& adorn);
  void saveConfig(const TestHandAdorn& adorn);
  void changeConfig() override;
  void changeAndSave();
  void updateHand() override;
  void playAnim();
  void stopAnim();

  int getEntryIndex() const { return entryIndex_; }
  int getAdornIndex() const { return adornIndex_; }
  const TestHandAdornEntry& currentEntry() const { return entries_[entryIndex_ - 1]; }
  const TestHandAdorn& currentAdorn() const { return currentEntry().adorn[adornIndex_ - 1]; }
  const pf::SpritePtr& getHandSprite() const { return hand_; }
  const pf::SpritePtr& getAdornSprite() const { return adornSprite_; }

 protected:
  void buildContent() override;
  void onArrow(int arrow) override;

 private:
  void loadAtlases();
  void onPlay();
  void onFrameStep(int by);
  void onAdornStep(int by);
  void onEntryStep(int by);
  void stepped();

  std::vector<TestHandAdornEntry> entries_;
  int entryIndex_ = 1;
  int adornIndex_ = 1;
  std::vector<TestHandFileFrame> handFrames_;
  pf::SpritePtr hand_;
  pf::SpritePtr adornSprite_;
  std::shared_ptr<DraggableProtocolEx> drag_;
};

}  // namespace mj
