/*
 * Turns a notice record into a scrolling dialog. The constructor decodes the content list and the
 * action from JSON texts, initLayout builds the frame, the scroll area and the button, and a
 * scheduled callback then turns the content into nodes one entry at a time, laying the column out
 * again after each. The button's press either runs the action on the target screen or falls back
 * to close, which lets the target decide how the dialog goes away.
 */
#include "ui/views/system/NoticeAlertLayer.h"

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "ui/uikit/ScreenContext.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NetImage.h"
#include "services/utils/ImageUrlFunctions.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/render/Label.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj {
namespace {

constexpr float kAreaTop = 70;  // below the title
constexpr float kAreaBottom = 20;
constexpr float kButtonY = 50;
constexpr float kDefaultTextSize = 24;
constexpr pf::Color4B kDefaultTextColor{64, 24, 0, 255};
constexpr const char* kLoadingImage = "res/image/public/public_image_loading.png";

// A notice without content or action sends an empty text: nothing to decode, no error to log.
pf::Table decodedJson(const std::string& text) {
  if (text.empty()) return pf::Table();
  auto decoded = pf::parseJson(text);
  // Text that does not parse gives the same null table as an empty one, so the constructor's type
  // checks reject both and the members keep their defaults.
  return decoded ? *decoded : pf::Table();
}

// The last six hexadecimal digits of the text give red, green and blue.
pf::Color4B colorOf(const pf::Table& entry) {
  if (!entry.contains("color") || !entry["color"].is_string()) return kDefaultTextColor;
  const std::string text = entry["color"].get<std::string>();
  if (text.size() < 6) return kDefaultTextColor;
  try {
    // Taking the digits from the end lets a prefix pass: "#FF8000" is read as FF8000, and the
    // shifts and casts give 255, 128 and 0.
    const unsigned long rgb = std::stoul(text.substr(text.size() - 6), nullptr, 16);
    return pf::Color4B(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                       static_cast<std::uint8_t>(rgb), 255);
  } catch (const std::exception&) {
    // Reached when the six characters do not begin with a hexadecimal number; one bad color then
    // costs the entry its color, not the whole notice.
    return kDefaultTextColor;
  }
}

pf::TextHAlignment alignOf(const pf::Table& entry) {
  // A missing or non-string value becomes empty text, which matches neither name below and so ends
  // as left alignment.
  const std::string align = entry.contains("align") && entry["align"].is_string() ? entry["align"].get<std::string>() : "";
  if (align == "居中") return pf::TextHAlignment::Center;
  if (align == "右对齐") return pf::TextHAlignment::Right;
  return pf::TextHAlignment::Left;
}

}  // namespace

NoticeAlertLayer::NoticeAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setId(AlertId::kNotice);
  setEnableBackKeyToClose(false);
  notice_ = NoticeData::create(params);
  // Without a notice, content_ stays an empty array and actionInfo_ null, so the dialog opens with
  // no entries and no button.
  if (!notice_) return;
  const pf::Table content = decodedJson(notice_->getContent());
  if (content.is_array()) content_ = content;
  const pf::Table action = decodedJson(notice_->getActionInfo());
  if (action.is_object()) actionInfo_ = action;
}

std::shared_ptr<NoticeAlertLayer> NoticeAlertLayer::create(const pf::Table& notice) {
  auto layer = LayerBase::create<NoticeAlertLayer>(notice);
  layer->initLayout();
  return layer;
}

void NoticeAlertLayer::registerView() {
  AlertViewRegistry::registerView("NoticeAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void NoticeAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 0);

  const std::string title = notice_ ? notice_->getBtnTitle() : "";
  // The title decides the layout: with a button the area is 560 - 70 - 90 = 400 high, without one
  // 470.
  const float bottom = title.empty() ? kAreaBottom : kButtonRoom;
  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setBounceEnabled(true);
  scrollView_->setScrollBarEnabled(false);
  scrollView_->setContentSize(pf::Size(kWidth - 40, kHeight - kAreaTop - bottom));
  scrollView_->setPosition(20, bottom);
  root->addChild(scrollView_, 1);

  if (!title.empty()) {
    // A notice that names a button but has no action that can run gets the plain default title,
    // since the press will only close the dialog.
    button_ = ButtonHelper::createButtonWithType(kA2YellowButton, hasAction() ? title : kDefaultButtonTitle);
    if (button_) {
      button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      button_->setPosition(kWidth / 2, kButtonY);
      button_->setClickedListener([this](VKButton&, bool) { gotoOnClicked(); });
      root->addChild(button_, 2);
    }
  }
  // With no entries yet, this gives the inner container the size of the area, which also serves a
  // notice without content.
  layoutEntries();
  if (!content_.empty()) schedule([this](float) { addNextEntry(); }, 0);
}

// Asked once at layout for the button's title and again at the press, when the target is known and
// may answer differently.
bool NoticeAlertLayer::hasAction() const {
  // The type checks come first because the id is server data and is read as an int further down.
  if (!actionInfo_.is_object() || !actionInfo_.contains("id") || !actionInfo_["id"].is_number_integer()) return false;
  auto screen = target_.as<ScreenContext>();
  // Before the push the target is not known yet: the stack's controller decides then.
  if (!screen) return EventActionId::contains(actionInfo_["id"].get<int>());
  return screen->isExistActionById(actionInfo_["id"].get<int>());
}

void NoticeAlertLayer::addNextEntry() {
  if (nextEntry_ >= content_.size()) return unscheduleAllCallbacks();
  // The index moves on before the node is built, so an entry that yields no node is skipped and
  // not tried again.
  const pf::Table& entry = content_[nextEntry_++];
  if (auto node = newEntry(entry)) {
    scrollView_->addChild(node);
    entries_.push_back(node);
  }
  layoutEntries();
  // Stops in the same call that adds the last entry, without waiting for one more empty round.
  if (nextEntry_ >= content_.size()) unscheduleAllCallbacks();
}

pf::NodePtr NoticeAlertLayer::newEntry(const pf::Table& entry) const {
  if (!entry.is_object()) return nullptr;
  // The keys are tried in the order text, image, space, and the first one present wins: an entry
  // with both a text and an image becomes a text.
  if (entry.contains("text")) {
    const std::string text = entry["text"].is_string() ? entry["text"].get<std::string>() : "";
    auto label =
        pf::Label::createWithSystemFont(text, "", pf::TableReader::fieldOr<float>(entry, "size", kDefaultTextSize),
                                        pf::Size(kTextWidth, 0), alignOf(entry));
    label->setWidth(kTextWidth);
    label->setTextColor(colorOf(entry));
    return label;
  }
  if (entry.contains("image")) {
    const auto name = entry["image"].is_string() ? std::optional<std::string>(entry["image"].get<std::string>()) : std::nullopt;
    auto image = std::make_shared<NetImage>(NetImageUrl(name), kLoadingImage);
    // A missing width or height counts as 0, and an entry 0 high takes no room in the column.
    image->setContentSize(pf::Size(pf::TableReader::fieldOr<float>(entry, "width", 0),
                                   pf::TableReader::fieldOr<float>(entry, "height", 0)));
    return image;
  }
  if (entry.contains("space")) {
    // An empty node is enough for a gap: layoutEntries only looks at its height.
    auto gap = pf::Node::create();
    gap->setContentSize(pf::Size(kTextWidth, pf::TableReader::fieldOr<float>(entry, "space", 0)));
    return gap;
  }
  return nullptr;
}

// Top down, centred; a column shorter than the area sits at its top.
void NoticeAlertLayer::layoutEntries() {
  const pf::Size area = scrollView_->getContentSize();
  float total = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) total += entries_[i]->getContentSize().height;
  // In an area 400 high, entries of 100 and 50 total 150, so the container stays 400 and their
  // tops lie at 400 and 300. Entries of 300 and 200 stretch it to 500, with tops at 500 and 200.
  const float innerHeight = std::max(total, area.height);
  scrollView_->setInnerContainerSize(pf::Size(area.width, innerHeight));
  float top = innerHeight;
  for (const auto& node : entries_) {
    const pf::Size size = node->getContentSize();
    node->setAnchorPoint(pf::Vec2(0.5f, 1));
    node->setPosition(area.width / 2, top);
    top -= size.height;
  }
  // This runs after each added entry, so the view returns to the top while the notice is still
  // filling.
  scrollView_->jumpToTop();
}

void NoticeAlertLayer::gotoOnClicked() {
  // Hiding may release the layer, yet actionInfo_ is read after it; this reference keeps the
  // members valid until the end.
  const auto keepAlive = shared_from_this();
  if (STManager* st = gVKSTMgr()) st->stLEClickedNoticeButton("点击前往");
  auto screen = target_.as<ScreenContext>();
  if (!screen || !hasAction()) return close();
  // The dialog is hidden before the action runs, so whatever the action opens does not meet a
  // notice still waiting to be closed.
  hide(true);
  const pf::Table params = actionInfo_.contains("params") ? actionInfo_["params"] : pf::Table::object();
  screen->doEventAction(actionInfo_["id"].get<int>(), params);
}

void NoticeAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) {
  if (STManager* st = gVKSTMgr()) st->stLEClickedNoticeButton("关闭");
  close();
}

void NoticeAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  // A target that handles closing takes over completely; the layer hides itself only when there is
  // none.
  if (auto target = target_.as<AlertClickedCloseTarget>()) target->alertDidClickedClose(*this, sender);
  else hide(true);
}

}  // namespace mj
