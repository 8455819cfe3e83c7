/*
 * Draws a two-line tab button and places its lines by which of them has text. create builds the
 * cell and then runs initLayout, which makes the faces and both labels; resetData needs those
 * labels, so it comes last and can be repeated for another tab.
 */
#include "ui/views/rank/RankTabCell.h"

#include "platform/base/TableReader.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {
namespace {

constexpr float kOneLineDrop = 17.5f;
constexpr float kSubTitleRise = 10;
constexpr float kGap = 2;

// Width and height fall back separately, so a table with only a width of 300 gives 300 × 100.
pf::Size sizeOf(const pf::Table& params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  return {pf::TableReader::fieldOr(size, "width", RankTabCell::kWidth),
          pf::TableReader::fieldOr(size, "height", RankTabCell::kHeight)};
}

// Works on its own copy, so the caller's table stays as it was, and overrides any value passed for
// the flag.
pf::Table unswallowed(pf::Table params) {
  if (!params.is_object()) params = pf::Table::object();
  params["isSwallowTouches"] = false;
  return params;
}

}  // namespace

// The plates are stretched to the button's own size, their rounded corners kept.
void addTabFaces(VKButton& button, const char* normal, const char* on) {
  // The size is read once here; a button resized later keeps faces of the old size.
  const pf::Size size = button.getContentSize();
  auto face = [&](const char* frame, bool visible) {
    pf::NodePtr sprite = CompatDisplay::newScale9Sprite(frame, std::nullopt, size);
    sprite->setAnchorPoint(pf::Vec2(0, 0.5f));
    sprite->setPosition(0, size.height / 2);
    sprite->setVisible(visible);
    button.addChild(sprite, 0);
    return sprite;
  };
  button.setNormalBackground(face(normal, true));
  button.setOnBackground(face(on, false));
  button.setSelectedBackground(face(on, false));
}

RankTabCellPtr RankTabCell::create(const pf::Table& params) {
  auto cell = std::make_shared<RankTabCell>(params);
  cell->initLayout();
  return cell;
}

RankTabCell::RankTabCell(const pf::Table& params) : VKButton(unswallowed(params)) {
  setContentSize(sizeOf(params));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankTabCell::initLayout() {
  RankArt::load();
  addTabFaces(*this, RankArt::kTabNormal, RankArt::kTabOn);
  title_ = newTitleLabel();
  subTitle_ = newTitleLabel();
  addChild(title_, 1);
  addChild(subTitle_, 1);
}

pf::LabelPtr RankTabCell::newTitleLabel() {
  auto label = pf::Label::createWithSystemFont("", "", kTextSize);
  label->setTextColor(pf::Color4B(89, 40, 0, 255));
  return label;
}

// A null tab is accepted and blanks both lines.
void RankTabCell::resetData(const RankDataPtr& tab) {
  data_ = tab;
  const std::string title = tab ? tab->getTitle() : std::string();
  const std::string subTitle = tab ? tab->getSubTitle() : std::string();
  const pf::Size size = getContentSize();
  const float middle = size.height / 2;
  // The title hangs by its bottom edge and the sub-title by its top edge, so the two grow away
  // from each other and never overlap when they meet at one height.
  title_->setAnchorPoint(pf::Vec2(0.5f, 0));
  subTitle_->setAnchorPoint(pf::Vec2(0.5f, 1));
  // At height 100 the middle is 50: a lone title has its bottom at 32.5, a lone sub-title its top
  // at 60, and with both the lines meet at 48.
  if (!title.empty() && subTitle.empty()) {
    title_->setPosition(size.width / 2, middle - kOneLineDrop);
    subTitle_->setPosition(size.width / 2, middle - kGap);
  } else if (title.empty() && !subTitle.empty()) {
    title_->setPosition(size.width / 2, middle - kGap);
    subTitle_->setPosition(size.width / 2, middle + kSubTitleRise);
  } else {
    title_->setPosition(size.width / 2, middle - kGap);
    subTitle_->setPosition(size.width / 2, middle - kGap);
  }
  title_->setString(title);
  subTitle_->setString(subTitle);
}

}  // namespace mj
