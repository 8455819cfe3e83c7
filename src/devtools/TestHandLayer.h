#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/extensions/DraggableProtocolEx.h"
#include "devtools/TestFrameConfigFile.h"
#include "devtools/TestHandConfig.h"
#include "devtools/TestHandEditorBase.h"

namespace mj {

// The animated hand's frame editor: for each entry of its list it shows the hand's atlas frames one
// at a time over the template frame of the same number, lets the developer place every frame by
// position, scale and rotation (fields, arrows or a drag), set the frame time, preview the hand in
// a loop and write the entry's hand frame-config file. The file is written when an entry without
// one is loaded, by "保存配置", when the preview starts and when the entry changes, each only after
// a change; never by a frame step or on closing.
class TestHandLayer : public TestHandEditorBase {
 public:
  static constexpr const char* kSaveLog = "TestHandLayer:save() -fullPath ";

  static std::shared_ptr<TestHandLayer> create(std::vector<TestHandEntry> entries = TestHandConfig::entries());
  explicit TestHandLayer(std::vector<TestHandEntry> entries);

  void loadHandConfig(const TestHandEntry& entry);
  void saveConfig(const TestHandEntry& entry);
  void changeConfig() override;
  void updateHand() override;
  void playAnim();

  int getEntryIndex() const { return entryIndex_; }
  const TestHandEntry& currentEntry() const { return entries_[entryIndex_ - 1]; }
  const pf::SpritePtr& getHandSprite() const { return hand_; }
  const pf::SpritePtr& getTempSprite() const { return temp_; }
  // The hand file's text for the records, as saveConfig writes it.
  std::optional<std::string> composeHandFile(const TestHandEntry& entry) const;

 protected:
  void buildContent() override;
  void onArrow(int arrow) override;

 private:
  void loadAtlases();
  void onPlay();
  void stopPreview();
  void onFrameStep(int by);
  void onEntryStep(int by);
  void onSave();
  void saveWhenChanged();

  std::vector<TestHandEntry> entries_;
  int entryIndex_ = 1;
  pf::SpritePtr temp_;
  pf::SpritePtr hand_;
  std::shared_ptr<DraggableProtocolEx> drag_;
};

}  // namespace mj
