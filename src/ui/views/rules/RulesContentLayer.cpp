/*
 * Turns a game type and a tab position into a visible page and keeps the tab strip in step with
 * it. updateTab() fills the strip and marks the tab a moment later; showView() finds or builds the
 * page and hides the others. A page comes either from the rule text, cut by getSubText() and laid
 * out line by line, or from guide pictures. Both kinds grow from the bottom: a new item goes to y
 * 0 and pushes the earlier ones up. The strip exists only after create(), not after the
 * constructor alone.
 */
#include "ui/views/rules/RulesContentLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/GameRuleFormatConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/gameRules/RuleManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/utils/DebugSwitches.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/engine/Action.h"
#include "platform/files/FileUtils.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kStripHeight = 70;
const pf::Size kStripCell{150, 70};
constexpr float kStripGap = 18;
constexpr float kStripMargin = 10;
constexpr float kStripOverlap = 10;  // the strip's bottom edge below the layer's top edge
constexpr float kMarkDelay = 1.0f / 30;
constexpr int kChosenZ = 100;
constexpr int kRestingZ = 1;
constexpr int kLineZ = 100;
constexpr float kTextSideSpace = 20;
constexpr float kWrapSideSpace = 40;
constexpr float kTextLeft = 25;
constexpr float kPictureSideSpace = 25;
constexpr float kPictureLeft = 32;
constexpr float kPageBelowCentre = 50;
constexpr float kPictureScale = 0.7f;
constexpr float kPictureStep = 0.75f;  // the scaled height plus a gap of 5 % of the picture
const pf::Rect kBackgroundCaps{29, 236, 1, 1};
constexpr const char* kBackground = "res/image/alert/alert_frame_04.png";
constexpr const char* kWhiteSpace = " \t\r";

std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(std::string(kWhiteSpace) + "\n");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(std::string(kWhiteSpace) + "\n");
  return text.substr(first, last - first + 1);
}

// The last six hexadecimal digits as red, green and blue; the default colour when there are fewer.
pf::Color4B colorOf(const std::string& text, const pf::Color4B& fallback) {
  // Other characters are skipped, so "#713815" gives 0x71, 0x38 and 0x15, and of eight digits such
  // as "FF713815" the first two are dropped.
  std::string digits;
  for (char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  }
  if (digits.size() < 6) return fallback;
  const unsigned long value = std::stoul(digits.substr(digits.size() - 6), nullptr, 16);
  return pf::Color4B((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, 255);
}

RulesContentLayer::LineFormat formatOf(const pf::Table& row) {
  RulesContentLayer::LineFormat format;
  format.contents = row.value("contents", "");
  if (row.contains("size") && row["size"].is_number()) format.size = row["size"].get<float>();
  format.color = colorOf(row.value("color", "713815"), format.color);
  format.bold = row.value("bold", false);
  return format;
}

void toastInDeveloperBuilds(const std::string& text) {
  if (kIsRelease) return;
  if (auto screen = app() ? app()->getScreen() : nullptr) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

}  // namespace

RulesContentLayer::RulesContentLayer(const pf::Table& params) : NodeBase(params) {
  const pf::Table size = params.is_object() ? params.value("size", pf::Table()) : pf::Table();
  size_ = size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight)) : pf::Size(kWidth, kHeight);
  if (params.is_object()) {
    curGameType_ = pf::TableReader::wholeOr(params, "markTabId", curGameType_);
    selectedPosition_ = pf::TableReader::wholeOr(params, "subId", selectedPosition_);
  }
  setContentSize(size_);
  root_ = pf::Node::create();
  root_->setPosition(size_.width / 2, size_.height / 2);
  addChild(root_);
  auto background = CompatDisplay::newScale9Sprite(kBackground, pf::Vec2(0, 0), size_, kBackgroundCaps);
  root_->addChild(background);
}

std::shared_ptr<RulesContentLayer> RulesContentLayer::create(const pf::Table& params) {
  auto layer = std::make_shared<RulesContentLayer>(params);
  layer->buildStrip();
  return layer;
}

void RulesContentLayer::buildStrip() {
  strip_ = std::make_shared<GridViewLayer>();
  strip_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  strip_->setRow(1);
  strip_->setCellSize(kStripCell);
  strip_->setCellPaddingSize(pf::Size(kStripGap, 0));
  strip_->setViewPaddingRect(pf::Rect(kStripMargin, 0, kStripMargin, 0));
  strip_->setIsFillLeftRight(true);
  strip_->setAutoEnableScroll(true);
  strip_->setOnceUpdateCellCount(-1);
  strip_->setSize(pf::Size(size_.width, kStripHeight));
  strip_->setPosition(0, size_.height - kStripOverlap);
  addChild(strip_, 2);
}

// Positions count from 1. The result is null when the strip has no cell for the position, and
// callers have to check for it.
RuleContentTabCellPtr RulesContentLayer::getCell(int position) const {
  // The strip keeps its cells in drawing order, which a raised cell changes: look for the position.
  if (!strip_) return nullptr;
  for (const pf::NodePtr& node : strip_->getContainer()->getChildren()) {
    auto cell = std::dynamic_pointer_cast<RuleContentTabCell>(node);
    if (cell && cell->getIndex() == position) return cell;
  }
  return nullptr;
}

pf::NodePtr RulesContentLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  (void)grid;
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = RuleContentTabCell::create(kStripCell);
  cell->resetData(tabs_[index - 1]);
  cell->setIndex(index);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The strip belongs to the layer and the cell holds this listener, so a shared pointer here
  // would form a ring that keeps the layer alive.
  std::weak_ptr<RulesContentLayer> self = std::static_pointer_cast<RulesContentLayer>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto layer = self.lock()) layer->cellOnClicked(static_cast<RuleContentTabCell&>(button));
  });
  // A rebuilt strip shows the chosen tab as soon as its cell exists.
  cell->setSelected(index == selectedPosition_);
  return cell;
}

// Moves the mark from the old tab to the new one. If the position has no cell, it returns before
// anything changes, so the old mark and selectedPosition_ stay. Marking the tab already chosen
// just selects and raises it again.
void RulesContentLayer::markCell(int position) {
  auto cell = getCell(position);
  if (!cell) return;
  if (auto old = getCell(selectedPosition_); old && old != cell) {
    old->setSelected(false);
    old->setLocalZOrder(kRestingZ);
  }
  cell->setSelected(true);
  cell->setLocalZOrder(kChosenZ);
  selectedPosition_ = position;
}

void RulesContentLayer::updateTab(int position, int gameType) {
  tabs_ = gMgr().getRuleManager()->getRuleContentTabDataArrById(gameType);
  strip_->setCellNumber(static_cast<int>(tabs_.size()));
  strip_->reloadView(std::nullopt, false);
  // The rebuilt cells exist now: the chosen one stands over its neighbours until the new mark.
  if (auto chosen = getCell(selectedPosition_)) chosen->setLocalZOrder(kChosenZ);
  std::weak_ptr<RulesContentLayer> self = std::static_pointer_cast<RulesContentLayer>(shared_from_this());
  // selectedPosition_ still holds the old value here. Going from position 3 to position 1, the
  // rebuilt strip first shows tab 3 as chosen, if the new game type has one, and about 33 ms later
  // markCell() moves the mark to tab 1.
  runAction(pf::Sequence::create({pf::DelayTime::create(kMarkDelay), pf::CallFunc::create([self, position] {
                                    if (auto layer = self.lock()) layer->markCell(position);
                                  })}));
}

// A tap on the tab already chosen does nothing. showView() is called without a game type, so
// curGameType_ stays as it is.
void RulesContentLayer::cellOnClicked(RuleContentTabCell& cell) {
  if (cell.getIndex() == selectedPosition_) return;
  markCell(cell.getIndex());
  showView(cell.getIndex());
}

void RulesContentLayer::showView(int position, std::optional<int> gameType) {
  // Must come before getContentById(), which looks up, builds and keeps pages under curGameType_.
  if (gameType) curGameType_ = *gameType;
  pf::ScrollViewPtr page = getContentById(position);
  if (!page) return;
  // The requested page is in pages_ too, so it is hidden along with the rest and has to be shown
  // after the loop.
  for (auto& [key, view] : pages_) view->setVisible(false);
  page->setVisible(true);
}

pf::ScrollViewPtr RulesContentLayer::getCachedPage(int gameType, int position) const {
  const auto found = pages_.find({gameType, position});
  return found == pages_.end() ? nullptr : found->second;
}

pf::ScrollViewPtr RulesContentLayer::getContentById(int position) {
  if (auto cached = getCachedPage(curGameType_, position)) return cached;
  // Asks for the tabs of curGameType_ rather than reading tabs_, which updateTab() may have filled
  // for another game type.
  const std::vector<RuleContentTabData> tabs = gMgr().getRuleManager()->getRuleContentTabDataArrById(curGameType_);
  if (position < 1 || position > static_cast<int>(tabs.size())) return nullptr;
  const std::string name = tabs[position - 1].getName().value_or("");
  pf::ScrollViewPtr page;
  if (name == kSpecialRulesName) {
    page = createImageLayer();
  } else {
    const std::optional<std::string> text = getRuleText(curGameType_);
    if (!text) return nullptr;
    const std::optional<std::string> section = getSubText(*text, name);
    if (!section) {
      toastInDeveloperBuilds(kBadTextToast);
      return nullptr;
    }
    page = createTextPage(*section);
  }
  // Only a page that was built is kept: a failed attempt returns null and is tried again on the
  // next request.
  if (page) pages_[{curGameType_, position}] = page;
  return page;
}

std::optional<std::string> RulesContentLayer::getRuleText(int gameType) {
  if (auto found = texts_.find(gameType); found != texts_.end()) return found->second;
  std::optional<std::string> file;
  for (const RuleTabData& tab : gMgr().getRuleManager()->getTabDataArr()) {
    if (tab.getTId() == gameType) file = tab.getConfig();
  }
  if (!file || file->empty()) return std::nullopt;
  // An unreadable file counts as empty text, which has no section.
  std::string text = pf::FileUtils::getInstance().readFile("res/txt/" + *file).value_or("");
  // Even the empty text of an unreadable file is kept, so later requests do not read the file
  // again.
  return texts_[gameType] = std::move(text);
}

pf::ScrollViewPtr RulesContentLayer::newPageView(float width, const pf::Vec2& origin) {
  pf::ScrollViewPtr view = pf::ScrollView::create();
  view->setDirection(pf::ScrollDirection::Vertical);
  view->setContentSize(pf::Size(width, kViewHeight));
  view->setTouchEnabled(true);
  view->setBounceEnabled(true);
  view->setPosition(origin);
  root_->addChild(view, 1);
  return view;
}

pf::ScrollViewPtr RulesContentLayer::createTextPage(const std::string& section) {
  const float wrap = size_.width - kWrapSideSpace;
  // At the default size of 690 by 418 the view is 670 wide, its text wraps at 650, and its origin
  // lies at x -345 + 25 = -320 and y -139.3 - 50 = -189.3 from the layer's centre.
  pf::ScrollViewPtr view = newPageView(size_.width - kTextSideSpace,
                                       pf::Vec2(-size_.width / 2 + kTextLeft, -size_.height / 3 - kPageBelowCentre));
  pf::NodePtr content = pf::Node::create();
  view->addChild(content);
  auto load = std::make_shared<TextLoad>();
  load->rest = section;
  // The first five lines are laid out at once, so the page has text before the timer starts. A
  // section of 12 lines gets 5 here, 5 in the second timer run and 2 in the third, where the next
  // call finds no line break and ends the loading.
  for (int i = 0; i < kLinesPerFrame && !load->done; ++i) load->done = doLoadLabel(*load, *content, wrap);
  view->setInnerContainerSize(pf::Size(view->getContentSize().width, load->height));
  view->jumpToTop();

  // The rest follows a few lines a frame; the step belongs to the content node and ends with it.
  auto firstRun = std::make_shared<bool>(true);
  // Plain pointers, because the timer belongs to the content node: a shared pointer to it in the
  // callback would make the node keep itself alive.
  pf::Node* contentNode = content.get();
  pf::ScrollView* viewNode = view.get();
  // The id is known only after schedule() has returned, yet the callback needs it to stop itself,
  // so both share this slot.
  auto step = std::make_shared<pf::Scheduler::TimerId>();
  *step = content->schedule(
      [load, firstRun, contentNode, viewNode, wrap, step](float) {
        if (*firstRun) {
          *firstRun = false;
          return;
        }
        for (int i = 0; i < kLinesPerFrame && !load->done; ++i) {
          load->done = doLoadLabel(*load, *contentNode, wrap);
          if (!load->done) viewNode->setInnerContainerSize(pf::Size(viewNode->getContentSize().width, load->height));
        }
        if (!load->done) return;
        contentNode->unschedule(*step);
        // Labels stack up from y 0, so a text 200 high moves up by 380 - 200 = 180. This waits
        // until the last line is in, as each new line still changes the height.
        if (load->height < kViewHeight) {
          // A short text starts at the top of the view.
          for (const pf::LabelPtr& label : load->labels) label->setPositionY(label->getPositionY() + (kViewHeight - load->height));
          viewNode->setInnerContainerSize(pf::Size(viewNode->getContentSize().width, kViewHeight));
        }
      },
      0);
  return view;
}

// Cuts one line off the rest and puts its label at y 0, after moving the earlier labels up by the
// new height. With line heights 30, 46 and 30 the labels end at y 76, 30 and 0, and the load's
// height is 106. Text after the last line break is not laid out, so a rule line has to end with
// one.
bool RulesContentLayer::doLoadLabel(TextLoad& load, pf::Node& content, float wrapWidth) {
  const std::size_t lineBreak = load.rest.find('\n');
  if (lineBreak == std::string::npos) return true;
  const auto [format, line] = getStringFormat(trim(load.rest.substr(0, lineBreak + 1)));
  load.rest.erase(0, lineBreak + 1);

  LabelParams params;
  params.text = line;
  params.size = format.size;
  params.color = format.color;
  pf::LabelPtr label = CompatDisplay::newTTFLabel(params);
  label->setWidth(wrapWidth);
  label->setAlignment(pf::TextHAlignment::Left, pf::TextVAlignment::Top);
  label->setAnchorPoint(pf::Vec2(0, 0));
  label->setPosition(0, 0);
  if (format.bold) label->enableOutline(format.color, 1);
  content.addChild(label, kLineZ);

  // Read after setWidth(), so a wrapped line counts with all its rows. A blank line, such as the
  // one made by a break right after the section's opening tag, takes 46.
  float lineHeight = label->getContentSize().height;
  if (lineHeight <= 0 || line.empty()) lineHeight = kEmptyLineHeight;
  for (const pf::LabelPtr& earlier : load.labels) earlier->setPositionY(earlier->getPositionY() + lineHeight);
  load.labels.push_back(label);
  load.height += lineHeight;
  return false;
}

std::optional<std::string> RulesContentLayer::getSubText(const std::string& text, const std::string& name) {
  const std::string open = getPrefixTagText(name);
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t from = start + open.size();
  // Searches on from the end of the opening tag, so a closing tag that stands before it is not
  // taken for the section's end.
  const std::size_t end = text.find(getPostfixTagText(name), from);
  if (end == std::string::npos) return std::nullopt;
  return text.substr(from, end - from);
}

// Rows are tried in table order: the first one whose tag occurs anywhere in the line wins,
// wherever other tags stand. The first row named "text" is the fallback, and built-in values serve
// when the table has none.
std::pair<RulesContentLayer::LineFormat, std::string> RulesContentLayer::getStringFormat(const std::string& line) {
  std::optional<LineFormat> chosen, fallback;
  for (const pf::Table& row : GameRuleFormatConfig().get().rows()) {
    LineFormat format = formatOf(row);
    if (format.contents == "text" && !fallback) fallback = format;
    if (!chosen && !format.contents.empty() && line.find("<" + format.contents + ">") != std::string::npos) chosen = format;
  }
  LineFormat format = chosen ? *chosen : fallback.value_or(LineFormat{"text", 20, {0x71, 0x38, 0x15, 255}, false});
  std::string rest = line;
  const std::string tag = "<" + format.contents + ">";
  for (std::size_t at = rest.find(tag); !format.contents.empty() && at != std::string::npos; at = rest.find(tag)) rest.erase(at, tag.size());
  return {format, trim(rest)};
}

// A range whose start is missing or negative is left out, while 0 is a valid start. Public start 4
// and private start 1, both with length 2, give 1, 2, 4, 5. Overlapping ranges keep their
// duplicates.
std::vector<int> RulesContentLayer::parseGuideConfig(const pf::Table& config) {
  std::vector<std::pair<int, int>> ranges;
  for (const auto& [startKey, lengthKey] : {std::pair{"publicStart", "publicLength"}, std::pair{"privateStart", "privateLength"}}) {
    const int start = pf::TableReader::wholeOr(config, startKey, -1);
    if (start > -1) ranges.emplace_back(start, pf::TableReader::wholeOr(config, lengthKey, 0));
  }
  std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> pictures;
  for (const auto& [start, length] : ranges) {
    for (int i = 0; i < length; ++i) pictures.push_back(start + i);
  }
  return pictures;
}

pf::ScrollViewPtr RulesContentLayer::createImageLayer() {
  const std::optional<pf::Table> config = gMgr().getGuideManager()->getGameTypeGuideConfigById(curGameType_);
  // This check has to stay ahead of newPageView(), which adds its view to root_ at once and would
  // leave an empty page behind.
  if (!config) return nullptr;
  const std::string pattern = config->value("msg", "");
  const std::vector<int> pictures = parseGuideConfig(*config);
  pf::ScrollViewPtr view = newPageView(size_.width - kPictureSideSpace,
                                       pf::Vec2(-size_.width / 2 + kPictureLeft, -size_.height / 3 - kPageBelowCentre));
  pf::NodePtr content = pf::Node::create();
  view->addChild(content);
  std::vector<pf::NodePtr> laidOut;
  float height = 0;
  for (std::size_t page = 0; page < pictures.size() && page < kMaxPictures; ++page) {
    char name[256];
    std::snprintf(name, sizeof name, pattern.c_str(), pictures[page]);
    pf::NodePtr picture = CompatDisplay::newSprite(name);
    picture->setScale(kPictureScale);
    picture->setAnchorPoint(pf::Vec2(0, 0));
    picture->setPosition(0, 0);
    content->addChild(picture, kLineZ);
    // The content size does not include the scale, so the factor applies to the full height. A
    // picture 400 high is drawn 280 high and takes 300; two of them end at y 300 and 0, with an
    // inner height of 600.
    const float step = picture->getContentSize().height * kPictureStep;
    for (const pf::NodePtr& earlier : laidOut) earlier->setPositionY(earlier->getPositionY() + step);
    laidOut.push_back(picture);
    height += step;
  }
  view->setInnerContainerSize(pf::Size(view->getContentSize().width, height));
  view->jumpToTop();
  return view;
}

}  // namespace mj
