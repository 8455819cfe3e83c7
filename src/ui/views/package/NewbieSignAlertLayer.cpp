/*
 * Builds the sign-in dialog from the sign manager's rows and then reacts to taps and award
 * messages. create lays out the panel, fills the grid through addCells and picks the first banner
 * through reloadBanner. Banner changes from taps and messages both end in setBanner, which keeps
 * bars_, shownBar_, shownBanner_ and bannerHeight_ in step. Bars are made on first use and kept by
 * image name, so a returning banner continues from its current fill.
 */
#include "ui/views/package/NewbieSignAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/NewbieSignBigCell.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

namespace mj {
namespace {

constexpr int kLastDay = 7;
constexpr float kGridLeft = 416, kGridTop = 458;
const pf::Vec2 kNotePos(24, 506);
const pf::Vec2 kInfoOrigin(28, 10);
constexpr float kClosePressScale = 1.06f;
// At 250 percent per second a full bar takes 100 / 250 = 0.4 seconds, the same as kChangeTime.
constexpr float kLineRate = 250;  // percent per second
constexpr int kBackgroundZ = 0, kBarZ = 1, kLineZ = 2, kCellZ = 3, kTitleZ = 4, kCloseZ = 5;

const std::vector<SignDayDataPtr>* newbieRows() {
  return gMgr().getSignManager()->getAllSignData(SignManager::kNewbieSignType);
}

pf::SpritePtr titleImage(const char* frame, float x, float y) {
  auto image = pf::Sprite::create(std::string("#") + frame);
  image->setPosition(x, y);
  return image;
}

}  // namespace

std::shared_ptr<NewbieSignAlertLayer> NewbieSignAlertLayer::create(const AlertViewArgs&) {
  auto layer = LayerBase::create<NewbieSignAlertLayer>();
  layer->initLayout();
  return layer;
}

void NewbieSignAlertLayer::registerView() {
  AlertViewRegistry::registerView("NewbieSignAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

NewbieSignAlertLayer::NewbieSignAlertLayer() {
  // The atlases are added here because create calls initLayout after construction, and that makes
  // its sprites by frame name.
  KitAtlas::addPlist(std::string("res/") + PlistResConfig::PACKAGE_XSQD_PLIST);
  KitAtlas::addPlist(std::string("res/") + PlistResConfig::PACKAGE_PUBLIC_PLIST);
}

// Compares day numbers only: each day before today counts as signed, and today joins once its
// claim is recorded.
bool NewbieSignAlertLayer::countsSigned(int day) {
  auto sign = gMgr().getSignManager();
  const int today = sign->getTodaySignDay();
  return day < today || (day == today && sign->getTodayIsSigned());
}

void NewbieSignAlertLayer::initLayout() {
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  addBlockLayer();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto root = pf::Node::create();
  root->setContentSize(pf::Size(kWidth, kHeight));
  root->setPosition((screen.width - kWidth) / 2, kDesignHeight - kTopMargin - kHeight);
  addChild(root, 1);
  setRootNode(root);
  auto panel = pf::Layout::create();
  panel->setContentSize(pf::Size(kWidth, kHeight));
  panel->setTouchEnabled(true);
  panel->setSwallowTouches(true);
  root->addChild(panel, kBackgroundZ);
  // Has to be set before reloadBanner, since newProgress adds the bar to panel_.
  panel_ = root;
  auto background = pf::Sprite::create("#package_xsqd_bg.png");
  background->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(background, kBackgroundZ);
  root->addChild(titleImage("package_public_title.png", kWidth / 2, kHeight), kTitleZ);
  root->addChild(titleImage("package_public_title_new.png", kWidth / 2 - 236, kHeight + 14), kTitleZ);
  root->addChild(titleImage("package_public_xyhhl.png", kWidth / 2, kHeight + 4), kTitleZ);
  auto note = pf::Label::createWithSystemFont(kNote, "", 15);
  note->setAnchorPoint(pf::Vec2(0, 0.5f));
  note->setPosition(kNotePos);
  root->addChild(note, kTitleZ);
  addCells(*root);
  reloadBanner();
  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kClosePressScale);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setPosition(kWidth - 8, kHeight - 8);
  closeButton_->setClickedListener([this](VKButton& button, bool) { closeOnClicked(button); });
  root->addChild(closeButton_, kCloseZ);
}

void NewbieSignAlertLayer::addCells(pf::Node& panel) {
  const auto* rows = newbieRows();
  if (!rows) return;
  auto sign = gMgr().getSignManager();
  const int today = sign->getTodaySignDay();
  const bool todaySigned = sign->getTodayIsSigned();
  for (std::size_t i = 0; i < rows->size() && i < kLastDay; ++i) {
    const SignDayDataPtr& row = (*rows)[i];
    auto cell = row->getDay() == kLastDay ? NewbieSignBigCell::create(row) : NewbieSignCell::create(row);
    const float column = static_cast<float>(i % 3), line = static_cast<float>(i / 3);
    cell->setAnchorPoint(pf::Vec2(0, 1));
    cell->setPosition(kGridLeft + column * kColumnStep, kGridTop - line * kRowStep);
    cell->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<NewbieSignCell&>(button)); });
    panel.addChild(cell, kCellZ);
    // The glow is also what cellOnClicked takes as the sign that a claim is due. With today 3 and
    // unsigned, days 1 and 2 are stamped without animation, day 3 glows and the later ones stay
    // plain.
    if (!todaySigned && row->getDay() == today) cell->showGrow();
    if (countsSigned(row->getDay())) cell->setIsSigned(true, false);
    cells_.push_back(cell);
  }
}

void NewbieSignAlertLayer::onEnter() {
  AlertLayerBase::onEnter();
  // The handler captures this, so onExit has to remove it again.
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleSignAward(event); },
         SignManager::kSignAwardEvent);
}

void NewbieSignAlertLayer::onExit() {
  unregAllMsg(this);
  AlertLayerBase::onExit();
}

void NewbieSignAlertLayer::handleSignAward(const BusPayload&) { reloadBanner(); }

// Shows the first row with a banner whose day does not count as signed. A row whose day equals the
// row count is taken even when signed: with banners on days 2 and 7 of seven, signing day 2 moves
// on to 7, which then stays. When no row fits, the area is left as it is.
void NewbieSignAlertLayer::reloadBanner() {
  const auto* rows = newbieRows();
  if (!rows || rows->empty()) return;
  const int last = static_cast<int>(rows->size());
  for (const SignDayDataPtr& row : *rows) {
    if (row->getBanner().empty()) continue;
    if (!countsSigned(row->getDay()) || row->getDay() == last) return setBanner(row->getBanner());
  }
}

BannerFillBarPtr NewbieSignAlertLayer::getBar(const std::string& banner) const {
  const auto found = bars_.find(banner);
  return found == bars_.end() ? nullptr : found->second;
}

BannerFillBarPtr NewbieSignAlertLayer::newProgress(const std::string& image) {
  // The first bar of the dialog stands full and fills from the bottom; later ones from the top.
  const bool first = bars_.empty();
  auto bar = BannerFillBar::create("#" + image, !first, first ? 100 : 0);
  bar->setPosition(kBarX, kBarY);
  panel_->addChild(bar, kBarZ);
  return bar;
}

void NewbieSignAlertLayer::setBanner(const std::string& name) {
  // This banner already stands, so only the glow line runs down over its full height, and not
  // while another sweep is still visible.
  if (name == shownBanner_) {
    if (bannerHeight_ > 0 && !isShowingLine()) showLineAnimation(kBarY + bannerHeight_, kBarY, kChangeTime);
    return;
  }
  shownBanner_ = name;
  BannerFillBarPtr bar = getBar(name);
  if (!bar) {
    bar = newProgress(name);
    // Stored after newProgress, which reads an empty bars_ as the mark of the first bar.
    bars_[name] = bar;
  } else {
    // A kept bar may still be emptying; stopping it freezes the fill that p reads next.
    bar->stopAllActions();
  }
  const float p = bar->getPercentage();
  const float h = bar->getHeight();
  bannerHeight_ = h;
  if (shownBar_ && shownBar_ != bar) {
    // The time covers only the share still to fill. With p = 30 the new bar needs 70 / 250 = 0.28
    // seconds, and the old one is set to 70 and empties in the same time.
    const float time = (100 - p) / kLineRate;
    shownBar_->stopAllActions();
    shownBar_->setPercentage(100 - p);
    shownBar_->fillTo(0, time);
    bar->fillTo(100, time);
    // The line starts at the new bar's current edge. With h = 400 and p = 30, a bar filling from
    // the top has it at 30 + 400 - 120 = 310, moving down to 30; one filling from the bottom has
    // it at 30 + 120 = 150, moving up to 430.
    if (bar->getFromTop()) {
      showLineAnimation(kBarY + h - h * p / 100, kBarY, time);
    } else {
      showLineAnimation(kBarY + h * p / 100, kBarY + h, time);
    }
  }
  shownBar_ = bar;
}

bool NewbieSignAlertLayer::isShowingLine() const { return line_ && line_->isVisible(); }

void NewbieSignAlertLayer::showLineAnimation(float from, float to, float time) {
  if (!line_) {
    line_ = pf::Sprite::create("#package_xsqd_bg_grow2.png");
    panel_->addChild(line_, kLineZ);
  }
  // Drops the earlier sweep together with its closing Hide, which would otherwise cut the new one
  // short.
  line_->stopAllActions();
  line_->setPosition(kLineX, from);
  line_->setVisible(true);
  line_->runAction(pf::Sequence::create({pf::MoveTo::create(time, pf::Vec2(kLineX, to)), pf::Hide::create()}));
}

void NewbieSignAlertLayer::cellOnClicked(NewbieSignCell& cell) {
  const auto keepAlive = shared_from_this();
  if (cell.getGrowNode()) {
    // Stamped before the server answers. setIsSigned also removes the glow, so a second tap goes
    // on to the banner or the details and sends no second claim.
    cell.setIsSigned(true, true);
    const pf::Table& uid = VKData().value(kUid, pf::Table());
    gMgr().getSignManager()->requestSignAward(uid.is_number() ? std::optional(uid.get<std::int64_t>()) : std::nullopt);
    return;
  }
  const SignDayDataPtr& row = cell.getData();
  if (!row) return;
  if (!row->getBanner().empty()) return setBanner(row->getBanner());
  showSignCellInfoAlert(cell, *row);
}

std::string NewbieSignAlertLayer::bottomText(int day) {
  const std::string digit = day >= 1 && day <= kLastDay ? std::to_string(day) : "多";
  const std::string format = kBottomFormat;
  // The two characters of the placeholder are cut out and replaced, so day 3 gives "累计签到3天可领取此物品".
  const std::size_t at = format.find("%s");
  return format.substr(0, at) + digit + format.substr(at + 2);
}

void NewbieSignAlertLayer::showSignCellInfoAlert(NewbieSignCell& cell, const SignDayData& row) {
  const auto alerts = std::dynamic_pointer_cast<AlertRootLayer>(getAlertTarget());
  if (!alerts) return;
  const ItemDataArr items = row.getItemDataArr();
  const pf::Table item = items.empty() ? pf::Table() : items.front()->toTable();
  // The popup stands by the cell: its rectangle starts at the cell's point (28, 10) in the world.
  const pf::Vec2 origin = cell.convertToWorldSpace(kInfoOrigin);
  const pf::Size size = cell.getContentSize();
  const pf::Table rect{{"x", origin.x},
                       {"y", origin.y},
                       {"width", size.width * cell.getScaleX()},
                       {"height", size.height * cell.getScaleY()}};
  pf::Table params{{"data", item}, {"bottomStr", bottomText(row.getDay())}, {"itemCellRect", rect}};
  alerts->openView(kInfoView, {std::nullopt, std::move(params), nullptr});
}

void NewbieSignAlertLayer::closeOnClicked(VKButton&) {
  const auto keepAlive = shared_from_this();
  // A NewbieSignTarget takes over the closing itself; hide is called here only when there is none.
  if (auto target = target_.as<NewbieSignTarget>()) return target->newbieSignDidClickedClose(*this);
  hide(true);
}

}  // namespace mj
