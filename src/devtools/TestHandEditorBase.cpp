#include "devtools/TestHandEditorBase.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/Log.h"
#include "ui/uikit/ButtonHelper.h"
#include "devtools/TestFrameConfigFile.h"

namespace mj {
namespace {

constexpr float kFieldWidth = 96;
constexpr float kFieldHeight = 40;
constexpr float kEdgeButtonWidth = 150;
constexpr float kArrowSide = 60;
constexpr int kFieldTypingLimit = 5;

}  // namespace

VKButtonPtr TestHandEditorBase::button(const std::string& title) const {
  const auto it = buttons_.find(title);
  return it == buttons_.end() ? nullptr : it->second;
}

const TestHandFrame& TestHandEditorBase::record(int frame) const {
  static const TestHandFrame none;
  const auto it = records_.find(frame);
  return it == records_.end() ? none : it->second;
}

double TestHandEditorBase::numberOr(const std::string& text, double fallback) {
  const char* start = text.c_str();
  while (*start == ' ') ++start;
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start) return fallback;
  while (*end == ' ') ++end;
  return *end == '\0' ? value : fallback;
}

std::string TestHandEditorBase::twoDecimals(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

void TestHandEditorBase::nudgeFields(int arrow, float x, float y) {
  switch (arrow) {
    case 0: field(kYField).setText(twoDecimals(y + 1.0)); break;
    case 1: field(kYField).setText(twoDecimals(y - 1.0)); break;
    case 2: field(kXField).setText(twoDecimals(x - 1.0)); break;
    default: field(kXField).setText(twoDecimals(x + 1.0)); break;
  }
}

void TestHandEditorBase::buildFields() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float step = 196;
  std::weak_ptr<TestHandEditorBase> weak = std::static_pointer_cast<TestHandEditorBase>(shared_from_this());
  for (int f = 0; f < kFieldCount; ++f) {
    const float y = screen.height - 40;
    auto title = pf::Text::create(kFieldTitles[f], "", 32);
    title->setAnchorPoint(pf::Vec2(0, 0.5f));
    title->setPosition(15 + step * f, y);
    const float x = 15 + step * f + title->getContentSize().width + 4 + kFieldWidth / 2;
    addChild(title, 3);
    auto box = pf::LayerColor::create(pf::Color4B(220, 220, 220, 255), kFieldWidth, kFieldHeight);
    box->setPosition(x - kFieldWidth / 2, y - kFieldHeight / 2);
    addChild(box, 3);
    fields_[f] = getEditbox(pf::Size(kFieldWidth - 8, kFieldHeight));
    fields_[f]->setPosition(4, kFieldHeight / 2);
    fields_[f]->setText(kFieldTexts[f]);
    // Typing stops at five characters; the readouts of a drag or a frame ("-123.45") stay whole.
    fields_[f]->setTypingLimit(kFieldTypingLimit);
    fields_[f]->registerEventHandler([weak](const std::string& event, pf::EditBox& edit) {
      if (auto self = weak.lock()) self->onEdit(event, edit);
    });
    box->addChild(fields_[f]);
  }
  nameLabel_ = pf::Text::create("", "", 22);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 1));
  nameLabel_->setPosition(10, screen.height - 70);
  addChild(nameLabel_, 3);
}

VKButtonPtr TestHandEditorBase::addEdgeButton(const std::string& title, const Action& action, float x, float y) {
  VKButtonPtr b = ButtonHelper::createButtonWithType(kNewOrangeButton, title, kEdgeButtonWidth);
  if (!b) b = getButton(title, 28, kEdgeButtonWidth, 56);
  b->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  b->setPosition(x, y);
  b->setClickedListener([action](VKButton&, bool) { action(); });
  addChild(b, 3);
  buttons_[title] = b;
  return b;
}

void TestHandEditorBase::buildEditor(const std::vector<std::pair<std::string, Action>>& left,
                                     const std::vector<std::pair<std::string, Action>>& right, const pf::Vec2& cross) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  buildFields();
  const float top = screen.height - 130, pitch = 80;
  for (std::size_t i = 0; i < left.size(); ++i)
    addEdgeButton(left[i].first, left[i].second, kEdgeButtonWidth / 2 + 10, top - pitch * i);
  for (std::size_t i = 0; i < right.size(); ++i)
    addEdgeButton(right[i].first, right[i].second, screen.width - kEdgeButtonWidth / 2 - 10, top - pitch * i);
  std::weak_ptr<TestHandEditorBase> weak = std::static_pointer_cast<TestHandEditorBase>(shared_from_this());
  const pf::Vec2 offsets[] = {{0, kArrowSide}, {0, -kArrowSide}, {-kArrowSide, 0}, {kArrowSide, 0}};
  for (int a = 0; a < 4; ++a) {
    auto b = getButton(kArrowTitles[a], 32, kArrowSide - 6, kArrowSide - 6);
    b->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    b->setPosition(cross + offsets[a]);
    b->setClickedListener([weak, a](VKButton&, bool) {
      if (auto self = weak.lock()) self->onArrow(a);
    });
    addChild(b, 3);
    buttons_[kArrowTitles[a]] = b;
  }
  anchor_ = pf::Node::create();
  anchor_->setPosition(screen.width / 2, kAnchorHeight);
  addChild(anchor_, 2);
}

void TestHandEditorBase::setButtonEnabled(const char* title, bool enabled) {
  if (auto b = button(title)) b->setEnabled(enabled);
}

void TestHandEditorBase::setPlayTitle(bool playing) {
  if (auto b = button(kPlayTitle)) b->setTitleForState(playing ? kStopTitle : kPlayTitle);
}

void TestHandEditorBase::resetFrames(int min, int max) {
  min_ = min;
  max_ = max;
  current_ = min;
  records_.clear();
  for (int k = min; k <= max; ++k) records_[k] = TestHandFrame{};
  setButtonEnabled(kPrevFrameTitle, false);
  setButtonEnabled(kNextFrameTitle, true);
}

void TestHandEditorBase::stepFrame(int by) {
  current_ += by;
  if (by < 0 && current_ <= min_) {
    current_ = min_;
    setButtonEnabled(kPrevFrameTitle, false);
  }
  if (by > 0 && current_ >= max_) {
    current_ = max_;
    setButtonEnabled(kNextFrameTitle, false);
  }
  setButtonEnabled(by < 0 ? kNextFrameTitle : kPrevFrameTitle, true);
}

int TestHandEditorBase::stepIndex(int index, int by, int count, const char* prevTitle, const char* nextTitle) {
  index += by;
  if (index <= 1 && by < 0) {
    index = 1;
    setButtonEnabled(prevTitle, false);
  }
  if (index >= count && by > 0) {
    index = count;
    setButtonEnabled(nextTitle, false);
  }
  setButtonEnabled(by < 0 ? nextTitle : prevTitle, true);
  return index;
}

void TestHandEditorBase::recordFields() {
  TestHandFrame& r = currentRecord();
  r.scale = static_cast<float>(numberOr(field(kScaleField).getText(), 1));
  r.posX = static_cast<float>(numberOr(field(kXField).getText(), 0));
  r.posY = static_cast<float>(numberOr(field(kYField).getText(), 0));
  r.rotation = static_cast<float>(numberOr(field(kRotationField).getText(), 0));
  delay_ = static_cast<float>(numberOr(field(kDelayField).getText(), 1));
}

void TestHandEditorBase::setEditConfig() {
  const TestHandFrame& r = record(current_);
  const double values[kFieldCount] = {r.scale, r.posX, r.posY, r.rotation, delay_};
  for (int f = 0; f < kFieldCount; ++f) fields_[f]->setText(twoDecimals(values[f]));
}

void TestHandEditorBase::onEdit(const std::string& event, pf::EditBox&) {
  if (event == "changed") {
    // The tile and adornment editors record without redrawing; a typed value shows at once.
    changeConfig();
    updateHand();
  } else if (event == "ended" || event == "return") setEditConfig();
}

TestHandFrame TestHandEditorBase::frameOf(const pf::Table& f) {
  using R = pf::TableReader;
  TestHandFrame r;
  r.scale = R::valueOr(R::field(f, "scale"), 1.0f);
  r.rotation = R::valueOr(R::field(f, "rotation"), 0.0f);
  r.posX = R::valueOr(R::field(f, "posX"), 0.0f);
  r.posY = R::valueOr(R::field(f, "posY"), 0.0f);
  return r;
}

std::string TestHandEditorBase::frameName(const std::string& format, int number) {
  char name[256];
  std::snprintf(name, sizeof name, format.c_str(), number);
  return name;
}

pf::SpriteFramePtr TestHandEditorBase::cachedFrame(const std::string& name) {
  return pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

std::optional<std::vector<pf::SpriteFramePtr>> TestHandEditorBase::cachedFrames(const std::string& format,
                                                                                int count) const {
  std::vector<pf::SpriteFramePtr> frames;
  for (int k = min_; k < min_ + count; ++k) {
    const std::string name = frameName(format, k);
    auto frame = cachedFrame(name);
    if (!frame) {
      printInfo("display.newFrames() - invalid frame, name %s", name.c_str());
      return std::nullopt;
    }
    frames.push_back(frame);
  }
  return frames;
}

std::vector<TestHandFileFrame> TestHandEditorBase::handFramesOf(const pf::Table& handFile) {
  std::vector<TestHandFileFrame> out;
  for (int k = 1; k <= TestFrameConfigFile::frameCount(handFile); ++k) {
    const pf::Table& f = TestFrameConfigFile::frame(handFile, k);
    out.push_back({pf::TableReader::valueOr(pf::TableReader::field(f, "frameName"), std::string()), frameOf(f)});
  }
  return out;
}

std::string TestHandEditorBase::showHandFrame(pf::Sprite& sprite, const std::vector<TestHandFileFrame>& frames,
                                              int number) {
  if (number < 1 || number > static_cast<int>(frames.size())) return "";
  const TestHandFileFrame& f = frames[static_cast<std::size_t>(number - 1)];
  if (auto image = cachedFrame(f.frameName)) {
    sprite.setSpriteFrame(image);
    sprite.setPosition(f.place.posX, f.place.posY);
    sprite.setScale(f.place.scale);
    sprite.setRotation(f.place.rotation);
  }
  return f.frameName;
}

// An instant jump of the node to the placement.
pf::FiniteTimeActionPtr TestHandEditorBase::jumpTo(pf::Node& node, const TestHandFrame& p) {
  return pf::CallFunc::create([&node, p] {
    node.setPosition(p.posX, p.posY);
    node.setScale(p.scale);
    node.setRotation(p.rotation);
  });
}

pf::FiniteTimeActionPtr TestHandEditorBase::handPart(pf::Node& hand, const std::vector<TestHandFileFrame>& frames,
                                                     float t) {
  std::vector<pf::SpriteFramePtr> images;
  std::vector<pf::FiniteTimeActionPtr> jumps;
  for (const TestHandFileFrame& f : frames) {
    auto image = cachedFrame(f.frameName);
    if (!image) {
      printInfo("display.newFrames() - invalid frame, name %s", f.frameName.c_str());
      return nullptr;
    }
    images.push_back(image);
    jumps.push_back(pf::Sequence::create({jumpTo(hand, f.place), pf::DelayTime::create(t)}));
  }
  if (frames.empty()) return nullptr;
  return pf::Spawn::create({pf::Sequence::create(jumps), pf::Animate::create(pf::Animation::create(images, t))});
}

void TestHandEditorBase::loop(pf::Node& node, const pf::FiniteTimeActionPtr& part) {
  node.runAction(pf::RepeatForever::create(pf::Sequence::create({part, pf::DelayTime::create(kLoopPause)})));
}

std::shared_ptr<DraggableProtocolEx> TestHandEditorBase::makeDraggable(const pf::NodePtr& node, bool redraw) {
  auto drag = DraggableProtocolEx::attachTo(*node);
  drag->hidePosition();
  std::weak_ptr<TestHandEditorBase> weak = std::static_pointer_cast<TestHandEditorBase>(shared_from_this());
  std::weak_ptr<pf::Node> dragged = node;
  drag->setUpdateCallback([weak, dragged, redraw] {
    auto self = weak.lock();
    auto moved = dragged.lock();
    if (!self || !moved) return;
    self->field(kXField).setText(twoDecimals(moved->getPositionX()));
    self->field(kYField).setText(twoDecimals(moved->getPositionY()));
    self->changeConfig();
    if (redraw) self->updateHand();
  });
  return drag;
}

std::vector<TestHandFileFrame> TestHandEditorBase::readHandFile(const std::string& path, float& delay) {
  const std::optional<pf::Table> hand = TestFrameConfigFile::readCached(path);
  delay = hand ? pf::TableReader::valueOr(pf::TableReader::field(*hand, "delay"), kDefaultDelay) : kDefaultDelay;
  return hand ? handFramesOf(*hand) : std::vector<TestHandFileFrame>{};
}

}  // namespace mj
