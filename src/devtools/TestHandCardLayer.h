#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/extensions/DraggableProtocolEx.h"
#include "ui/views/game/seat/CardNode.h"
#include "devtools/TestHandCardConfig.h"
#include "devtools/TestHandEditorBase.h"

namespace mj {

// The carried tile's frame editor: for each entry it shows the frames of the hand's frame-config
// file (half transparent while editing) and lets the developer place the tile in every frame,
// mark the lift frame ("起手帧") and the landing frame ("落地帧"), preview hand and tile together
// and write the tile frame-config file. 28 sample tiles show the display states; a tap on one
// puts its state on the current frame.
class TestHandCardLayer : public TestHandEditorBase {
 public:
  static constexpr const char* kSaveLog = "TestHandCardLayer:save() -fullPath ";
  static constexpr const char* kLiftTitle = "起手帧";
  static constexpr const char* kLandTitle = "落地帧";
  static constexpr std::uint8_t kEditOpacity = 128;

  // What a frame of the tile carries beside its placement.
  struct TileLook {
    std::string dir = "BOTTOM";
    int state = 17;
    int col = 4;
  };
  // A sample tile: its view and its look (col 0 for a hand state).
  struct Sample {
    CardNodePtr view;
    TileLook look;
    float scale = 1;
  };

  static std::shared_ptr<TestHandCardLayer> create(std::vector<TestHandCardEntry> entries = TestHandCardConfig::entries());
  explicit TestHandCardLayer(std::vector<TestHandCardEntry> entries);

  void loadHandConfig(const TestHandCardEntry& entry);
  void saveConfig(const TestHandCardEntry& entry);
  void changeConfig() override;
  void changeAndSave();
  void updateHand() override;
  void playAnim();
  void stopAnim();
  // Puts the sample's state on the current frame, keeping its side and column.
  void selectCard(int sample);

  const TestHandCardEntry& currentEntry() const { return entries_[entryIndex_ - 1]; }
  const TileLook& lookOf(int frame) const;
  int getLiftFrame() const { return liftIdx_; }
  int getLandFrame() const { return landIdx_; }
  const pf::Vec2& getLiftPosition() const { return lift_; }
  const pf::NodePtr& getTileHolder() const { return holder_; }
  const CardNodePtr& getTile() const { return tile_; }
  const pf::SpritePtr& getHandSprite() const { return hand_; }
  const std::vector<Sample>& getSamples() const { return samples_; }

 protected:
  void buildContent() override;
  void onArrow(int arrow) override;

 private:
  void loadAtlases();
  void buildSamples();
  void onPlay();
  void onFrameStep(int by);
  void onEntryStep(int by);
  void onLift();
  void onLand();
  pf::FiniteTimeActionPtr tilePart(const pf::Table& file, float t);

  std::vector<TestHandCardEntry> entries_;
  int entryIndex_ = 1;
  std::vector<TestHandFileFrame> handFrames_;
  std::map<int, TileLook> looks_;
  TileLook currentLook_;
  pf::Vec2 lift_;
  int liftIdx_ = 1;
  int landIdx_ = 1;
  pf::NodePtr holder_;
  CardNodePtr tile_;
  pf::SpritePtr hand_;
  std::shared_ptr<DraggableProtocolEx> drag_;
  std::vector<Sample> samples_;
};

}  // namespace mj
