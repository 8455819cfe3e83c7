#include "devtools/TestHandLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/utils/Log.h"
#include "ui/uikit/KitAtlas.h"
#include "devtools/TestTableArt.h"

namespace mj {
namespace {

// A number as plain text, the way the up, down and left arrows write it ("13", "13.5").
std::string plainNumber(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

}  // namespace

std::shared_ptr<TestHandLayer> TestHandLayer::create(std::vector<TestHandEntry> entries) {
  return TestLayerBase::make<TestHandLayer>(std::move(entries));
}

TestHandLayer::TestHandLayer(std::vector<TestHandEntry> entries) : entries_(std::move(entries)) {}

void TestHandLayer::loadAtlases() {
  for (const TestHandEntry& e : entries_) {
    KitAtlas::addPlist(e.plistFile);
    // The template atlas names its own texture: this build's textures are PNG files beside their
    // atlases, not compressed textures named after them.
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(e.tempPlist);
  }
}

void TestHandLayer::buildContent() {
  loadAtlases();
  TestTableArt::addTableBackground(*this, 1);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  buildEditor({{kSaveTitle, bound(&TestHandLayer::onSave)},
               {kPrevHandTitle, bound(&TestHandLayer::onEntryStep, -1)},
               {kNextHandTitle, bound(&TestHandLayer::onEntryStep, 1)}},
              {{kPlayTitle, bound(&TestHandLayer::onPlay)},
               {kPrevFrameTitle, bound(&TestHandLayer::onFrameStep, -1)},
               {kNextFrameTitle, bound(&TestHandLayer::onFrameStep, 1)}},
              pf::Vec2(screen.width / 2, screen.height / 2 + 120));
  temp_ = pf::Sprite::create();
  anchor_->addChild(temp_, 1);
  hand_ = pf::Sprite::create();
  anchor_->addChild(hand_, 2);
  drag_ = makeDraggable(hand_, false);
  setButtonEnabled(kPrevHandTitle, false);
  setButtonEnabled(kNextHandTitle, entries_.size() > 1);
  if (entries_.empty()) return;
  loadHandConfig(currentEntry());
  setEditConfig();
  updateHand();
}

void TestHandLayer::loadHandConfig(const TestHandEntry& entry) {
  changed_ = false;
  delay_ = kDefaultDelay;
  resetFrames(entry.min, entry.max);
  if (!TestFrameConfigFile::exists(entry.savePath)) return saveConfig(entry);
  const std::optional<pf::Table> file = TestFrameConfigFile::readFresh(entry.savePath);
  if (!file) return;
  delay_ = pf::TableReader::valueOr(pf::TableReader::field(*file, "delay"), delay_);
  // The k-th record is frame k.
  for (int k = entry.min; k <= entry.max && k <= TestFrameConfigFile::frameCount(*file); ++k)
    setRecord(k, frameOf(TestFrameConfigFile::frame(*file, k)));
}

std::optional<std::string> TestHandLayer::composeHandFile(const TestHandEntry& entry) const {
  TestFrameConfigFile::Record header = {{"plistName", entry.plistFile},
                                        {"delay", static_cast<double>(delay_)},
                                        {"width", static_cast<double>(entry.width)},
                                        {"height", static_cast<double>(entry.height)}};
  std::vector<TestFrameConfigFile::Record> frames;
  for (int k = entry.min; k <= entry.max; ++k) {
    const TestHandFrame& r = record(k);
    frames.push_back({{"frameName", frameName(entry.frameFormat, k)},
                      {"posX", static_cast<double>(r.posX)},
                      {"posY", static_cast<double>(r.posY)},
                      {"scale", static_cast<double>(r.scale)},
                      {"rotation", static_cast<double>(r.rotation)}});
  }
  return TestFrameConfigFile::compose(header, frames);
}

void TestHandLayer::saveConfig(const TestHandEntry& entry) {
  printInfo("%s\"%s\"", kSaveLog, TestFrameConfigFile::fullPath(entry.savePath).c_str());
  if (const std::optional<std::string> text = composeHandFile(entry)) TestFrameConfigFile::write(entry.savePath, *text);
}

void TestHandLayer::changeConfig() {
  changed_ = true;
  recordFields();
  updateHand();
}

void TestHandLayer::updateHand() {
  const TestHandEntry& entry = currentEntry();
  const TestHandFrame& r = record(current_);
  hand_->setPosition(r.posX, r.posY);
  hand_->setRotation(r.rotation);
  hand_->setScale(r.scale);
  if (auto frame = cachedFrame(frameName(entry.frameFormat, current_))) hand_->setSpriteFrame(frame);
  const std::string tempName = frameName(entry.tempFormat, current_);
  if (auto frame = cachedFrame(tempName)) temp_->setSpriteFrame(frame);
  getNameLabel()->setString(tempName);
}

void TestHandLayer::stopPreview() {
  playing_ = false;
  setPlayTitle(false);
  hand_->stopAllActions();
  temp_->setVisible(true);
}

void TestHandLayer::onPlay() {
  if (playing_) {
    stopPreview();
    updateHand();
    return;
  }
  setPlayTitle(true);
  temp_->setVisible(false);
  hand_->stopAllActions();
  playing_ = true;
  saveWhenChanged();
  playAnim();
}

void TestHandLayer::playAnim() {
  const TestHandEntry& entry = currentEntry();
  if (!TestFrameConfigFile::exists(entry.savePath)) return;
  const std::optional<pf::Table> file = TestFrameConfigFile::readFresh(entry.savePath);
  if (!file) return;
  const float t = delay_;
  std::vector<pf::SpriteFramePtr> images;
  for (int k = entry.min; k <= entry.max; ++k)
    if (auto frame = cachedFrame(frameName(entry.frameFormat, k))) images.push_back(frame);
  std::vector<pf::FiniteTimeActionPtr> moves, scales, turns;
  for (int k = 1; k <= TestFrameConfigFile::frameCount(*file); ++k) {
    const TestHandFrame r = frameOf(TestFrameConfigFile::frame(*file, k));
    moves.push_back(pf::MoveTo::create(t, pf::Vec2(r.posX, r.posY)));
    scales.push_back(pf::ScaleTo::create(t, r.scale));
    turns.push_back(pf::RotateTo::create(t, r.rotation));
  }
  std::vector<pf::FiniteTimeActionPtr> together = {pf::Sequence::create(moves), pf::Sequence::create(scales),
                                                   pf::Sequence::create(turns)};
  if (!images.empty()) together.push_back(pf::Animate::create(pf::Animation::create(images, t)));
  hand_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::Spawn::create(together), pf::DelayTime::create(kLoopPause)})));
}

void TestHandLayer::onFrameStep(int by) {
  stepFrame(by);
  stopPreview();
  setEditConfig();
  updateHand();
}

void TestHandLayer::saveWhenChanged() {
  if (!changed_) return;
  changed_ = false;
  saveConfig(currentEntry());
}

void TestHandLayer::onEntryStep(int by) {
  stopPreview();
  saveWhenChanged();
  entryIndex_ = stepIndex(entryIndex_, by, static_cast<int>(entries_.size()), kPrevHandTitle, kNextHandTitle);
  loadHandConfig(currentEntry());
  setEditConfig();
  updateHand();
}

void TestHandLayer::onSave() { saveWhenChanged(); }

void TestHandLayer::onArrow(int arrow) {
  stopPreview();
  updateHand();
  const float x = hand_->getPositionX(), y = hand_->getPositionY();
  switch (arrow) {
    case 0: field(kYField).setText(plainNumber(y + 1.0)); break;
    case 1: field(kYField).setText(plainNumber(y - 1.0)); break;
    case 2: field(kXField).setText(plainNumber(x - 1.0)); break;
    default: field(kXField).setText(twoDecimals(x + 1.0)); break;
  }
  changeConfig();
}

}  // namespace mj
