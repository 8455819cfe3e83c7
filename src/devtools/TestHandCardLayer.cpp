/*
 * Edits where a carried tile sits, and in which display state, for each frame of a hand animation.
 * Placements live in the base's records and looks in looks_, both filled by loadHandConfig() and
 * written together by saveConfig(). currentLook_ is a working copy for the current frame:
 * changeConfig() stores it and updateHand() reloads it, so an edit has to call them in that order.
 * The preview reads the saved files, which is why play saves first. The lift and landing marks
 * belong to the whole entry and are saved as soon as they are set.
 */
#include "devtools/TestHandCardLayer.h"

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "services/configs/MjConfig.h"
#include "services/utils/Log.h"
#include "ui/uikit/extensions/EngineCompat.h"
#include "ui/uikit/KitAtlas.h"
#include "devtools/TestFrameConfigFile.h"
#include "devtools/TestTableArt.h"

namespace mj {
namespace {

// One sample tile: the look it stands for, the scale it is drawn at and the screen row (1 to 3) it
// is placed in.
struct SampleRow {
  const char* dir;
  int state;
  int col;
  float scale;
  int row;
};

// The 28 samples, numbered 1 to 28 in this order.
const SampleRow kSamples[] = {
    {"TOP", 1, 0, 0.5f, 1},     {"TOP", 2, 0, 0.5f, 1},     {"TOP", 3, 0, 0.5f, 1},     {"TOP", 7, 1, 0.8f, 1},
    {"TOP", 6, 2, 0.8f, 1},     {"TOP", 5, 3, 0.8f, 1},     {"TOP", 4, 4, 0.8f, 1},     {"TOP", 5, 5, 0.8f, 1},
    {"TOP", 6, 6, 0.8f, 1},     {"TOP", 7, 7, 0.8f, 1},     {"BOTTOM", 17, 0, 0.5f, 2}, {"BOTTOM", 18, 0, 0.5f, 2},
    {"BOTTOM", 19, 0, 0.5f, 2}, {"BOTTOM", 20, 1, 0.8f, 2}, {"BOTTOM", 21, 2, 0.8f, 2}, {"BOTTOM", 22, 3, 0.8f, 2},
    {"BOTTOM", 23, 4, 0.8f, 2}, {"BOTTOM", 22, 5, 0.8f, 2}, {"BOTTOM", 21, 6, 0.8f, 2}, {"BOTTOM", 20, 7, 0.8f, 2},
    {"LEFT", 33, 0, 0.8f, 3},   {"LEFT", 34, 0, 0.8f, 3},   {"LEFT", 35, 0, 0.8f, 3},   {"LEFT", 36, 1, 0.8f, 3},
    {"RIGHT", 49, 0, 0.8f, 3},  {"RIGHT", 50, 0, 0.8f, 3},  {"RIGHT", 51, 0, 0.8f, 3},  {"RIGHT", 52, 1, 0.8f, 3},
};
// The sample rows start clear of the left edge's buttons rather than at the edge itself.
constexpr float kSamplesLeft = 200;

// The face is only for show and is not saved; the tile file holds state, side, column and
// placement.
CardDataPtr randomTile() { return CardData::create(pf::random().next(1, 34)); }

}  // namespace

std::shared_ptr<TestHandCardLayer> TestHandCardLayer::create(std::vector<TestHandCardEntry> entries) {
  return TestLayerBase::make<TestHandCardLayer>(std::move(entries));
}

TestHandCardLayer::TestHandCardLayer(std::vector<TestHandCardEntry> entries) : entries_(std::move(entries)) {}

// A frame without a stored look gets the TileLook defaults, through a shared static object so that
// a reference can be returned.
const TestHandCardLayer::TileLook& TestHandCardLayer::lookOf(int frame) const {
  static const TileLook none;
  const auto it = looks_.find(frame);
  return it == looks_.end() ? none : it->second;
}

void TestHandCardLayer::loadAtlases() {
  for (const TestHandCardEntry& e : entries_) {
    if (!TestFrameConfigFile::exists(e.handPath)) continue;
    KitAtlas::addPlist(e.tempPlist);
    if (auto hand = TestFrameConfigFile::readCached(e.handPath))
      KitAtlas::addPlist(pf::TableReader::valueOr(pf::TableReader::field(*hand, "plistName"), std::string()));
  }
}

void TestHandCardLayer::buildSamples() {
  const float h = pf::Director::getInstance().getWinSize().height;
  // Tiles placed so far in each row, indexed by the row number itself, so slot 0 stays unused.
  int inRow[4] = {0, 0, 0, 0};
  std::weak_ptr<TestHandCardLayer> weak = std::static_pointer_cast<TestHandCardLayer>(shared_from_this());
  for (const SampleRow& s : kSamples) {
    Sample sample{CardNode::create(randomTile(), pf::Table{{"state", s.state}}), {s.dir, s.state, s.col}, s.scale};
    // On a screen 640 high, row 1 lies at y = 500, row 2 at 420 and row 3 at 340. The third tile
    // of row 1 stands at x = 200 + 50 * 2 = 300, the second of row 3 at 260. The left and right
    // samples share row 3 and its single counter.
    const float pitch = s.row == 3 ? 60 : 50;
    sample.view->setScale(s.scale);
    sample.view->setPosition(kSamplesLeft + pitch * inRow[s.row]++, h - 60 - 80 * s.row);
    addChild(sample.view, 3);
    // Taken before the push below, so the first sample gets 1, as selectCard() expects.
    const int number = static_cast<int>(samples_.size()) + 1;
    // The listener holds the view by plain pointer and the layer weakly, so that it keeps neither
    // of them alive.
    CardNode* view = sample.view.get();
    EngineCompat::addNodeEventListener(*sample.view, EngineCompat::kNodeTouchEvent, [weak, view, number](const TouchRecord& r) {
      // The answer to "began" tells whether the touch falls on this tile; the selection itself
      // waits for "ended".
      if (r.name == "began") return view->isTouchWithWorldPoint(pf::Vec2(r.x, r.y));
      if (auto self = weak.lock(); self && r.name == "ended") self->selectCard(number);
      return true;
    });
    samples_.push_back(std::move(sample));
  }
}

void TestHandCardLayer::buildContent() {
  loadAtlases();
  TestTableArt::addTableBackground(*this, 1);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  buildEditor({{kSaveTitle, bound(&TestHandCardLayer::changeAndSave)},
               {kPrevHandTitle, bound(&TestHandCardLayer::onEntryStep, -1)},
               {kNextHandTitle, bound(&TestHandCardLayer::onEntryStep, 1)}},
              {{kPlayTitle, bound(&TestHandCardLayer::onPlay)},
               {kLiftTitle, bound(&TestHandCardLayer::onLift)},
               {kLandTitle, bound(&TestHandCardLayer::onLand)},
               {kPrevFrameTitle, bound(&TestHandCardLayer::onFrameStep, -1)},
               {kNextFrameTitle, bound(&TestHandCardLayer::onFrameStep, 1)}},
              pf::Vec2(screen.width / 2 + 260, screen.height / 2 - 20));
  // The holder is what gets placed, turned, scaled and dragged; the tile is its child and follows.
  // The hand is drawn above it, half transparent, so the tile shows through.
  holder_ = pf::Node::create();
  holder_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  anchor_->addChild(holder_, 1);
  hand_ = pf::Sprite::create();
  hand_->setOpacity(kEditOpacity);
  anchor_->addChild(hand_, 2);
  buildSamples();
  // The holder takes the tile's size (once the tile exists), so a touch on the tile drags it.
  drag_ = makeDraggable(holder_, true);
  setButtonEnabled(kPrevHandTitle, false);
  setButtonEnabled(kNextHandTitle, entries_.size() > 1);
  if (entries_.empty()) return;
  loadHandConfig(currentEntry());
  setEditConfig();
  updateHand();
}

// Sets defaults for the whole entry before reading its file, so that nothing carries over from the
// previous one. A missing tile file is created from those defaults; one that can't be read leaves
// them standing in memory without a write.
void TestHandCardLayer::loadHandConfig(const TestHandCardEntry& entry) {
  handFrames_ = readHandFile(entry.handPath, delay_);
  changed_ = false;
  resetFrames(entry.min, entry.max);
  lift_ = pf::Vec2(0, 0);
  liftIdx_ = landIdx_ = entry.min;
  looks_.clear();
  for (int k = entry.min; k <= entry.max; ++k) looks_[k] = TileLook{};
  if (!TestFrameConfigFile::exists(entry.savePath)) return saveConfig(entry);
  const std::optional<pf::Table> file = TestFrameConfigFile::readFresh(entry.savePath);
  if (!file) return;
  using R = pf::TableReader;
  lift_ = pf::Vec2(R::valueOr(R::field(*file, "endX"), 0.0f), R::valueOr(R::field(*file, "endY"), 0.0f));
  liftIdx_ = R::valueOr(R::field(*file, "endIdx"), entry.min);
  landIdx_ = R::valueOr(R::field(*file, "fallingIdx"), entry.min);
  // Frames beyond the file's count keep the defaults: with a range of 1 to 12 and 10 frames in the
  // file, 11 and 12 stay at "BOTTOM", 17, 4. The same three values stand in for absent fields and
  // have to match TileLook's.
  for (int k = entry.min; k <= entry.max && k <= TestFrameConfigFile::frameCount(*file); ++k) {
    const pf::Table& f = TestFrameConfigFile::frame(*file, k);
    looks_[k] = {R::valueOr(R::field(f, "dir"), std::string("BOTTOM")), R::valueOr(R::field(f, "state"), 17),
                 R::valueOr(R::field(f, "col"), 4)};
    setRecord(k, frameOf(f));
  }
}

void TestHandCardLayer::saveConfig(const TestHandCardEntry& entry) {
  printInfo("%s\"%s\"", kSaveLog, TestFrameConfigFile::fullPath(entry.savePath).c_str());
  printInfo("xxxx 落地帧 \t%d", landIdx_);
  printInfo("xxxx 起手帧 \t%d", liftIdx_);
  // The lift position and frame go under "endX", "endY" and "endIdx", the landing frame under
  // "fallingIdx". loadHandConfig() reads these keys back, so a renamed key must change in both
  // places.
  TestFrameConfigFile::Record header = {{"endX", static_cast<double>(lift_.x)},
                                        {"endY", static_cast<double>(lift_.y)},
                                        {"endIdx", liftIdx_},
                                        {"fallingIdx", landIdx_}};
  std::vector<TestFrameConfigFile::Record> frames;
  for (int k = entry.min; k <= entry.max; ++k) {
    const TestHandFrame& r = record(k);
    const TileLook& look = lookOf(k);
    frames.push_back({{"dir", look.dir},
                      {"state", look.state},
                      {"col", look.col},
                      {"posX", static_cast<double>(r.posX)},
                      {"posY", static_cast<double>(r.posY)},
                      {"scale", static_cast<double>(r.scale)},
                      {"rotation", static_cast<double>(r.rotation)}});
  }
  if (auto text = TestFrameConfigFile::compose(header, frames)) TestFrameConfigFile::write(entry.savePath, *text);
}

// Stores the working look beside the placement. Call it before updateHand(), which overwrites
// currentLook_ from looks_ and would drop an unsaved choice.
void TestHandCardLayer::changeConfig() {
  changed_ = true;
  recordFields();
  looks_[current_] = currentLook_;
}

void TestHandCardLayer::changeAndSave() {
  if (!changed_) return;
  changed_ = false;
  saveConfig(currentEntry());
}

void TestHandCardLayer::updateHand() {
  currentLook_ = lookOf(current_);
  const TestHandFrame& r = record(current_);
  holder_->setPosition(r.posX, r.posY);
  holder_->setRotation(r.rotation);
  holder_->setScale(r.scale);
  // The tile is made on the first call and reused from then on, for later frames and entries too;
  // only its state changes.
  if (!tile_) {
    tile_ = CardNode::create(randomTile(), pf::Table{{"state", currentLook_.state}});
    holder_->addChild(tile_);
  } else {
    tile_->setCardState(currentLook_.state);
  }
  // The holder is as large as the tile, which fills it.
  holder_->setContentSize(tile_->getContentSize());
  // Puts the tile's lower left corner at the holder's origin whatever its anchor: an 80 by 120
  // tile anchored at its middle goes to (40, 60) and covers the holder exactly.
  tile_->setPosition(tile_->getAnchorPointInPoints());
  getNameLabel()->setString(showHandFrame(*hand_, handFrames_, current_));
}

void TestHandCardLayer::selectCard(int sample) {
  // Samples count from 1, and a number outside the list is ignored. Number 11 reads samples_[10],
  // the first "BOTTOM" one, and gives state 17.
  if (sample < 1 || sample > static_cast<int>(samples_.size())) return;
  currentLook_.state = samples_[static_cast<std::size_t>(sample - 1)].look.state;
  tile_->setCardState(currentLook_.state);
  changeConfig();
  updateHand();
}

// Ends the preview and returns the hand to its editing opacity. The tile may be left in a preview
// frame's place and state, so callers redraw with updateHand() afterwards.
void TestHandCardLayer::stopAnim() {
  playing_ = false;
  setPlayTitle(false);
  holder_->stopAllActions();
  hand_->setOpacity(kEditOpacity);
  hand_->stopAllActions();
}

void TestHandCardLayer::onPlay() {
  if (playing_) {
    stopAnim();
    updateHand();
    return;
  }
  setPlayTitle(true);
  hand_->setOpacity(255);
  hand_->stopAllActions();
  holder_->stopAllActions();
  // playAnim() takes the tile's part from the file, so pending edits are written before it starts.
  changeAndSave();
  playing_ = true;
  playAnim();
}

// Builds the tile's half of the preview: for each frame of the file a jump, a state change and a
// wait of t, so 12 frames at 0.05 s wait 0.6 s in all. A file without frames gives null, which
// makes playAnim() start nothing.
pf::FiniteTimeActionPtr TestHandCardLayer::tilePart(const pf::Table& file, float t) {
  std::vector<pf::FiniteTimeActionPtr> steps;
  for (int k = 1; k <= TestFrameConfigFile::frameCount(file); ++k) {
    const pf::Table& f = TestFrameConfigFile::frame(file, k);
    const int state = pf::TableReader::valueOr(pf::TableReader::field(f, "state"), 17);
    // The action keeps a plain pointer, which relies on tile_ being made once and staying a child
    // of holder_, the node that runs the action.
    CardNode* tile = tile_.get();
    steps.push_back(jumpTo(*holder_, frameOf(f)));
    steps.push_back(pf::CallFunc::create([tile, state] { tile->setCardState(state); }));
    steps.push_back(pf::DelayTime::create(t));
  }
  return steps.empty() ? nullptr : pf::Sequence::create(steps);
}

void TestHandCardLayer::playAnim() {
  const TestHandCardEntry& entry = currentEntry();
  pf::FiniteTimeActionPtr tile, hand;
  if (TestFrameConfigFile::exists(entry.savePath))
    if (auto file = TestFrameConfigFile::readFresh(entry.savePath)) tile = tilePart(*file, delay_);
  if (TestFrameConfigFile::exists(entry.handPath))
    if (auto file = TestFrameConfigFile::readCached(entry.handPath)) hand = handPart(*hand_, handFramesOf(*file), delay_);
  // Either part missing means no preview at all, rather than a hand moving without its tile or the
  // reverse.
  if (!tile || !hand) return;
  hand_->stopAllActions();
  holder_->stopAllActions();
  loop(*hand_, hand);
  loop(*holder_, tile);
}

void TestHandCardLayer::onFrameStep(int by) {
  stepFrame(by);
  stopAnim();
  setEditConfig();
  updateHand();
}

void TestHandCardLayer::onEntryStep(int by) {
  stopAnim();
  // Saves under the old entryIndex_; after the step currentEntry() would name the next entry's
  // file.
  changeAndSave();
  entryIndex_ = stepIndex(entryIndex_, by, static_cast<int>(entries_.size()), kPrevHandTitle, kNextHandTitle);
  loadHandConfig(currentEntry());
  setEditConfig();
  updateHand();
}

// Takes the lift position from the current frame's record, not from the holder, which a running
// preview may have moved. Setting changed_ forces the write, and placement edits still pending go
// out with it.
void TestHandCardLayer::onLift() {
  const TestHandFrame& r = record(current_);
  lift_ = pf::Vec2(r.posX, r.posY);
  liftIdx_ = current_;
  changed_ = true;
  changeAndSave();
}

// Marks only the frame number; unlike the lift, no position is kept for landing.
void TestHandCardLayer::onLand() {
  landIdx_ = current_;
  changed_ = true;
  changeAndSave();
}

void TestHandCardLayer::onArrow(int arrow) {
  stopAnim();
  nudgeFields(arrow, holder_->getPositionX(), holder_->getPositionY());
  // The nudged values are recorded first, because updateHand() places the holder from the record.
  changeConfig();
  updateHand();
}

}  // namespace mj
