/*
 * Edits where an adornment sits over each frame of a hand animation. Loading an entry reads the
 * hand's file, then its first adornment's file into per-frame records; updateHand() draws the
 * current record. Edits stay in the records, marked by changed_, until changeAndSave() writes
 * them, which play, the adornment and hand steps and the save button trigger. The preview plays
 * from the saved files and not from the records, so saving has to come before playAnim().
 * entryIndex_ and adornIndex_ count from 1.
 */
#include "devtools/TestHandAdornLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "services/utils/Log.h"
#include "ui/uikit/KitAtlas.h"
#include "devtools/TestFrameConfigFile.h"
#include "devtools/TestTableArt.h"

namespace mj {

std::shared_ptr<TestHandAdornLayer> TestHandAdornLayer::create(std::vector<TestHandAdornEntry> entries) {
  return TestLayerBase::make<TestHandAdornLayer>(std::move(entries));
}

TestHandAdornLayer::TestHandAdornLayer(std::vector<TestHandAdornEntry> entries) : entries_(std::move(entries)) {}

void TestHandAdornLayer::loadAtlases() {
  for (const TestHandAdornEntry& e : entries_) {
    // Without its hand file an entry gets none of its atlases loaded here, the adornments'
    // included.
    if (!TestFrameConfigFile::exists(e.handPath)) continue;
    if (auto hand = TestFrameConfigFile::readCached(e.handPath))
      KitAtlas::addPlist(pf::TableReader::valueOr(pf::TableReader::field(*hand, "plistName"), std::string()));
    for (const TestHandAdorn& a : e.adorn) {
      KitAtlas::addPlist(a.tempPlist);
      KitAtlas::addPlist(a.plistFile);
    }
  }
}

void TestHandAdornLayer::buildContent() {
  loadAtlases();
  TestTableArt::addTableBackground(*this, 1);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  buildEditor({{kSaveTitle, bound(&TestHandAdornLayer::changeAndSave)},
               {kPrevAdornTitle, bound(&TestHandAdornLayer::onAdornStep, -1)},
               {kNextAdornTitle, bound(&TestHandAdornLayer::onAdornStep, 1)},
               {kPrevHandTitle, bound(&TestHandAdornLayer::onEntryStep, -1)},
               {kNextHandTitle, bound(&TestHandAdornLayer::onEntryStep, 1)}},
              {{kPlayTitle, bound(&TestHandAdornLayer::onPlay)},
               {kPrevFrameTitle, bound(&TestHandAdornLayer::onFrameStep, -1)},
               {kNextFrameTitle, bound(&TestHandAdornLayer::onFrameStep, 1)}},
              pf::Vec2(screen.width / 2, screen.height / 2 + 120));
  hand_ = pf::Sprite::create();
  anchor_->addChild(hand_, 1);
  adornSprite_ = pf::Sprite::create();
  anchor_->addChild(adornSprite_, 2);
  drag_ = makeDraggable(adornSprite_, true);
  setButtonEnabled(kPrevHandTitle, false);
  setButtonEnabled(kNextHandTitle, entries_.size() > 1);
  // With no entries currentEntry() has nothing to refer to, so the build ends with the bare
  // sprites and buttons.
  if (entries_.empty()) return;
  loadHandConfig(currentEntry());
  setEditConfig();
  updateHand();
}

void TestHandAdornLayer::loadHandConfig(const TestHandAdornEntry& entry) {
  handFrames_ = readHandFile(entry.handPath, delay_);
  changed_ = false;
  min_ = entry.min;
  max_ = entry.max;
  setButtonEnabled(kPrevAdornTitle, false);
  setButtonEnabled(kNextAdornTitle, true);
  // Back to the first adornment: the number reached in the previous entry could lie past the end
  // of this entry's list.
  adornIndex_ = 1;
  if (!entry.adorn.empty()) loadAdornConfig(entry.adorn.front());
}

// Fills the records for one adornment. They are reset first, so nothing of the previous adornment
// remains. A missing file is written at once from the reset records, which gives the preview
// something to read; a file that exists but can't be read leaves the reset records in place and is
// not overwritten.
void TestHandAdornLayer::loadAdornConfig(const TestHandAdorn& adorn) {
  resetFrames(min_, max_);
  if (!TestFrameConfigFile::exists(adorn.savePath)) return saveConfig(adorn);
  const std::optional<pf::Table> file = TestFrameConfigFile::readFresh(adorn.savePath);
  if (!file) return;
  // The range is cut to what the file holds: with frames 1 to 10 and a file of 8, frames 9 and 10
  // keep their reset records.
  for (int k = min_; k <= max_ && k <= TestFrameConfigFile::frameCount(*file); ++k)
    setRecord(k, frameOf(TestFrameConfigFile::frame(*file, k)));
}

// Writes one record per frame from min_ to max_, in order, each with the image name built from the
// adornment's format and the frame number. Nothing is written when compose() gives no text.
void TestHandAdornLayer::saveConfig(const TestHandAdorn& adorn) {
  printInfo("%s\"%s\"", kSaveLog, TestFrameConfigFile::fullPath(adorn.savePath).c_str());
  std::vector<TestFrameConfigFile::Record> frames;
  for (int k = min_; k <= max_; ++k) {
    const TestHandFrame& r = record(k);
    frames.push_back({{"frameName", frameName(adorn.frameFormat, k)},
                      {"posX", static_cast<double>(r.posX)},
                      {"posY", static_cast<double>(r.posY)},
                      {"scale", static_cast<double>(r.scale)},
                      {"rotation", static_cast<double>(r.rotation)}});
  }
  if (auto text = TestFrameConfigFile::compose({{"plistName", adorn.plistFile}}, frames))
    TestFrameConfigFile::write(adorn.savePath, *text);
}

void TestHandAdornLayer::changeConfig() {
  changed_ = true;
  recordFields();
}

void TestHandAdornLayer::changeAndSave() {
  if (!changed_) return;
  changed_ = false;
  if (!currentEntry().adorn.empty()) saveConfig(currentAdorn());
}

// Draws from the record, so a change must be recorded before this is called. An adornment image
// that isn't cached leaves the sprite showing its previous one.
void TestHandAdornLayer::updateHand() {
  const TestHandFrame& r = record(current_);
  adornSprite_->setPosition(r.posX, r.posY);
  adornSprite_->setRotation(r.rotation);
  adornSprite_->setScale(r.scale);
  if (auto image = cachedFrame(frameName(currentAdorn().frameFormat, current_))) adornSprite_->setSpriteFrame(image);
  getNameLabel()->setString(showHandFrame(*hand_, handFrames_, current_));
}

// Halts the actions without redrawing, which leaves the sprites at whatever frame the preview had
// reached; callers follow up with updateHand().
void TestHandAdornLayer::stopAnim() {
  playing_ = false;
  setPlayTitle(false);
  adornSprite_->stopAllActions();
  hand_->stopAllActions();
}

void TestHandAdornLayer::onPlay() {
  if (playing_) {
    stopAnim();
    updateHand();
    return;
  }
  setPlayTitle(true);
  hand_->stopAllActions();
  adornSprite_->stopAllActions();
  // Saves first because playAnim() reads the adornment's file; an unsaved edit would be absent
  // from the preview.
  changeAndSave();
  playing_ = true;
  playAnim();
}

void TestHandAdornLayer::playAnim() {
  const TestHandAdornEntry& entry = currentEntry();
  const TestHandAdorn& adorn = currentAdorn();
  const float t = delay_;
  pf::FiniteTimeActionPtr adornPart, handPartAction;
  if (TestFrameConfigFile::exists(adorn.savePath))
    if (auto file = TestFrameConfigFile::readFresh(adorn.savePath)) {
      // One step per frame of the file: jump to the placement, then hold it for the hand's frame
      // time. The images run beside these steps at the same time per frame, so 8 frames at 0.1 s
      // give 0.8 s of each.
      std::vector<pf::FiniteTimeActionPtr> jumps;
      for (int k = 1; k <= TestFrameConfigFile::frameCount(*file); ++k)
        jumps.push_back(pf::Sequence::create({jumpTo(*adornSprite_, frameOf(TestFrameConfigFile::frame(*file, k))),
                                              pf::DelayTime::create(t)}));
      std::vector<pf::SpriteFramePtr> images;
      for (int k = min_; k <= max_; ++k)
        if (auto image = cachedFrame(frameName(adorn.frameFormat, k))) images.push_back(image);
      if (!jumps.empty()) {
        std::vector<pf::FiniteTimeActionPtr> together = {pf::Sequence::create(jumps)};
        if (!images.empty()) together.push_back(pf::Animate::create(pf::Animation::create(images, t)));
        adornPart = pf::Spawn::create(together);
      }
    }
  if (TestFrameConfigFile::exists(entry.handPath))
    if (auto file = TestFrameConfigFile::readCached(entry.handPath)) handPartAction = handPart(*hand_, handFramesOf(*file), t);
  // Hand and adornment loop together or not at all; both start in this call so that their frames
  // keep in step.
  if (!adornPart || !handPartAction) return;
  loop(*hand_, handPartAction);
  loop(*adornSprite_, adornPart);
}

void TestHandAdornLayer::stepped() {
  setEditConfig();
  updateHand();
}

// Moves within the loaded records and writes nothing; a pending edit stays marked by changed_ for
// a later save.
void TestHandAdornLayer::onFrameStep(int by) {
  stepFrame(by);
  stopAnim();
  stepped();
}

void TestHandAdornLayer::onAdornStep(int by) {
  stopAnim();
  // Must run before adornIndex_ changes, since it saves to currentAdorn(); afterwards the old
  // records would go into the next adornment's file.
  changeAndSave();
  adornIndex_ = stepIndex(adornIndex_, by, static_cast<int>(currentEntry().adorn.size()), kPrevAdornTitle, kNextAdornTitle);
  loadAdornConfig(currentAdorn());
  stepped();
}

void TestHandAdornLayer::onEntryStep(int by) {
  stopAnim();
  changeAndSave();
  entryIndex_ = stepIndex(entryIndex_, by, static_cast<int>(entries_.size()), kPrevHandTitle, kNextHandTitle);
  loadHandConfig(currentEntry());
  stepped();
}

void TestHandAdornLayer::onArrow(int arrow) {
  stopAnim();
  nudgeFields(arrow, adornSprite_->getPositionX(), adornSprite_->getPositionY());
  // Recorded before the redraw, which would otherwise put the sprite back at the old placement.
  changeConfig();
  updateHand();
}

}  // namespace mj
