/*
 * Shows the update manager's state as an alert and turns clicks into manager calls or launcher
 * messages. The constructor records the layout's own positions before the first setStatus, which
 * places the buttons and the info panel from them. After that each download event brings a status
 * to setStatus, which picks the titles and texts by string keys. onButton reads the shown title
 * back to choose its action, so the title table and the click handling have to agree. The award
 * and the banner are set up once, at construction.
 */
#include "launch/views/update/UpdateAlertMediator.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/extensions/ClickHandler.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/update/UpdateDownloadEvents.h"
#include "launch/views/update/UpdateProgressMediator.h"
#include "launch/utils/LaunchLog.h"
#include "platform/base/TableReader.h"
#include "services/network/DownloadManager.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace mj::launch {
namespace {

UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }

// "%g" keeps six significant digits and drops trailing zeros: 35.0 gives "35" and 35.25 gives
// "35.25".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void setText(const pf::NodePtr& node, const std::string& text) {
  if (auto t = std::dynamic_pointer_cast<pf::Text>(node)) t->setString(text);
}

}  // namespace

std::string UpdateAlertMediator::layoutFor(bool award, bool banner) {
  if (award && banner) return "ccs/launch/update/node_update_banner_award_alert";
  if (award) return "ccs/launch/update/node_update_award_alert";
  if (banner) return "ccs/launch/update/node_update_banner_alert";
  return "ccs/launch/update/node_update_alert";
}

std::string UpdateAlertMediator::bannerPath(const std::string& url) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole address is
  // taken as the name.
  std::string name = url.substr(url.find_last_of('/') + 1);
  // The query or fragment goes before the ending is read: "pic.jpg?v=2" becomes "pic.jpg", which
  // gives ".jpg".
  name = name.substr(0, name.find_first_of("?#"));
  const auto dot = name.find_last_of('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  // The digest covers the whole address, query included, so a changed query gets a cache file of
  // its own. Any ending other than the two lower-case JPEG ones is stored as ".png".
  return pf::FileUtils::getInstance().getWritablePath() + kBannerDir + LaunchUtils::md5(url) +
         (ext == ".jpg" || ext == ".jpeg" ? ".jpg" : ".png");
}

UpdateAlertMediator::UpdateAlertMediator(const pf::NodePtr& component, std::string titleTable)
    : Mediator(component), titleTable_(std::move(titleTable)) {
  if (pf::NodePtr bar = findViewByName("node_alert_progress_bar")) progress_ = std::make_unique<UpdateProgressMediator>(bar);
  // The height as laid out. setStatus counts its shift from this value and not from the current
  // position, so repeated changes do not add up.
  if (pf::NodePtr info = findViewByName("Panel_info")) infoY_ = info->getPosition().y;
  for (const char* name : {"Button_green", "Button_yellow"}) {
    pf::NodePtr button = findViewByName(name);
    if (!button) continue;
    (std::string(name) == "Button_green" ? greenX_ : yellowX_) = button->getPosition().x;
    ClickHandler::setClickHandler(*button, [this, key = std::string(name)](pf::Node&, pf::TouchEventType) { onButton(key); });
  }
  for (const char* name : kDownloadEvents) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
      // A payload that is no map, or has no status, reads as status 0.
      setStatus(p.data.is_object() ? p.data.value("status", 0) : 0);
    }, name);
  }
  showAward();
  loadBanner();
  // Comes after the positions are recorded, as it places the buttons from them. shown_ is still
  // empty, so this first call passes the guard in setStatus whatever the status is.
  setStatus(update().getDownloadStatus());
  // The network can change while the alert is open without a download event, so the warning is not
  // left to setStatus alone.
  if (pf::NodePtr root = findViewByName("Panel_root")) root->schedule([this](float) { refreshNoWifiWarning(); }, 0);
}

// The bus handlers hold a bare `this`, so they must be gone before the object is, even if
// onCleanup never ran.
UpdateAlertMediator::~UpdateAlertMediator() { unregAllLaunchMsg(this); }

void UpdateAlertMediator::onCleanup() {
  unregAllLaunchMsg(this);
  Mediator::onCleanup();
}

void UpdateAlertMediator::setStatus(int status) {
  // Progress events repeat the same status many times. Stopping here keeps the statistics to one
  // report for each change and leaves the texts and buttons alone.
  if (shown_ == status) return;
  const bool forced = update().getNewAppForce().value_or(false);
  gLaunchMgr().getSTManager().stUpdateAlertStatusChange(forced, update().getNewAppSilence().value_or(false), status);
  shown_ = status;
  // The key is the table name, "0" when forced or "1" when not, then the status; a last "1" means
  // green and "2" yellow. Forced with status 3 gives "StrUpdateBtnTitle031" for the green title.
  const std::string key = titleTable_ + (forced ? "0" : "1") + std::to_string(status);
  const std::string green = LaunchStrings::get(key + "1"), yellow = LaunchStrings::get(key + "2");
  showButtons(green, yellow);
  if (pf::NodePtr info = findViewByName("Panel_info")) {
    // With both buttons hidden the panel moves 30 units from its recorded height; once a button
    // shows again it returns.
    info->setPosition(pf::Vec2(info->getPosition().x, green.empty() && yellow.empty() ? infoY_ - 30 : infoY_));
  }
  const std::string infoKey = "StrUpdateInfo" + std::to_string(status);
  // Only the NONE text takes values, the new version and the package size; the other statuses use
  // their text as it is.
  setText(findViewByName("Text_info"), status == DownloadStatus::NONE
                                           ? LaunchStrings::format(infoKey, update().getNewAppVer(), number(update().getNewAppSize()))
                                           : LaunchStrings::get(infoKey));
  // Needs the new shown_, since a finished download hides the warning.
  refreshNoWifiWarning();
}

// Two titles leave each button at its recorded x, while a lone one goes to the middle: with green
// at 100 and yellow at 300, a single button stands at 200.
void UpdateAlertMediator::showButtons(const std::string& green, const std::string& yellow) {
  const bool both = !green.empty() && !yellow.empty();
  const float mid = (greenX_ + yellowX_) / 2;
  auto place = [&](const char* name, const std::string& title, float x) {
    auto button = std::dynamic_pointer_cast<pf::Button>(findViewByName(name));
    if (!button) return;
    button->setVisible(!title.empty());
    button->setEnabled(!title.empty());
    // This text is also what onButton compares, so it decides what a click does.
    button->setTitleText(title);
    button->setPosition(pf::Vec2(both ? x : mid, button->getPosition().y));
  };
  place("Button_green", green, greenX_);
  place("Button_yellow", yellow, yellowX_);
}

namespace {

struct AwardEntry {
  int id = 0;
  long long count = 0;
};

// The award entries that can be shown: maps whose count (0 when missing) and id (0 when missing) are
// whole numbers. Any other entry is left out with a log line; the update is offered all the same.
std::vector<AwardEntry> awardEntries(const pf::Table& award) {
  std::vector<AwardEntry> entries;
  for (const pf::Table& entry : award) {
    const pf::Table& count = pf::TableReader::field(entry, "count");
    const pf::Table& id = pf::TableReader::field(entry, "id");
    const auto countValue = count.is_null() ? std::optional<long long>(0) : pf::TableReader::as<long long>(count);
    const auto idValue = id.is_null() ? std::optional<int>(0) : pf::TableReader::asWhole(id);
    // Missing fields count as 0, so without the map test an entry of another kind could pass as id
    // 0 with count 0.
    if (!entry.is_object() || !countValue || !idValue) {
      print_launch("UpdateAlertMediator: award entry skipped: " + entry.dump());
      continue;
    }
    entries.push_back({*idValue, *countValue});
  }
  return entries;
}

}  // namespace

// The number of usable entries picks the look: two fill the small pair, one the big picture. None,
// or more than two, leaves the layout's nodes as they are.
void UpdateAlertMediator::showAward() {
  const auto award = update().getNewAppAward();
  if (!award || !award->is_array()) return;
  const std::vector<AwardEntry> entries = awardEntries(*award);
  if (entries.size() == 2) {
    for (const char* name : {"ImageView_goldBig", "BitmapFontLabel_goldBig"})
      if (pf::NodePtr n = findViewByName(name)) n->setVisible(false);
    for (const AwardEntry& entry : entries) {
      // Id 2 goes to the diamond label, any other id to the gold one.
      setText(findViewByName(entry.id == 2 ? "BitmapFontLabel_diamondSmall" : "BitmapFontLabel_goldSmall"),
              std::to_string(entry.count));
    }
  } else if (entries.size() == 1) {
    for (const char* name : {"ImageView_goldSmall", "BitmapFontLabel_goldSmall", "ImageView_diamondSmall",
                             "BitmapFontLabel_diamondSmall", "LineSprite"})
      if (pf::NodePtr n = findViewByName(name)) n->setVisible(false);
    const AwardEntry& entry = entries.front();
    setText(findViewByName("BitmapFontLabel_goldBig"), std::to_string(entry.count));
    if (pf::NodePtr big = findViewByName("ImageView_goldBig")) {
      // The big picture and its label serve both kinds of award, so id 2 only swaps the texture.
      if (entry.id == 2) {
        if (auto sprite = std::dynamic_pointer_cast<pf::ImageView>(big)) sprite->loadTexture("launch/award_02.png");
      }
      big->setScale(1.2f);
    }
  }
}

// A banner already cached shows at once; otherwise it is fetched, within the bounds of every picture
// the client downloads, and only an answer with status 200 whose bytes decode as an image is written
// and shown.
void UpdateAlertMediator::loadBanner() {
  const auto url = update().getNewAppBanner();
  // A layout without the banner panel has nowhere to show the picture, so nothing is requested.
  if (!url || !findViewByName("Panel_banner")) return;
  const std::string path = bannerPath(*url);
  if (pf::FileUtils::getInstance().isFileExist(path)) return showBanner(path);
  HttpLimits limits;
  limits.maxResponseBytes = DownloadManager::kMaxImageBytes;
  limits.timeoutSeconds = DownloadManager::kDefaultTimeoutSeconds;
  LaunchUtils::createHTTPRequest(
      [this, path, alive = std::weak_ptr<int>(alive_)](const std::shared_ptr<pf::HttpRequest>& request) {
        // The answer may come after the alert is destroyed. alive_ then has no owner left and the
        // weak pointer has expired, so this test must stay ahead of every use of `this`.
        if (alive.expired() || request->getStatusCode() != 200) return;
        const std::string& body = request->getResponseData();
        // A file found in the cache later is shown without another decoding, so bad bytes must be
        // stopped before they are written.
        if (!pf::Image::decode(body)) return;
        LaunchUtils::createDirectory(pf::FileUtils::getInstance().getWritablePath() + kBannerDir);
        if (LaunchUtils::writeFile(path, body)) showBanner(path);
      },
      *url, "GET", {}, "", limits);
}

// The placeholder lends its position and anchor to the loaded picture, then stays in the panel,
// hidden.
void UpdateAlertMediator::showBanner(const std::string& path) {
  pf::NodePtr panel = findViewByName("Panel_banner"), placeholder = findViewByName("ImageView_banner");
  if (!panel) return;
  auto image = pf::ImageView::create(path);
  if (placeholder) {
    placeholder->setVisible(false);
    image->setPosition(placeholder->getPosition());
    image->setAnchorPoint(placeholder->getAnchorPoint());
  }
  image->setName("ImageView_banner_loaded");
  panel->addChild(image);
}

void UpdateAlertMediator::refreshNoWifiWarning() {
  if (pf::NodePtr warning = findViewByName("Text_nowifi_warning")) {
    // Network type 1 is the one that hides the warning; a finished download hides it on any
    // network.
    warning->setVisible(shown_ != DownloadStatus::FINISH &&
                        gLaunchMgr().getAppMiddleManager().app_getNetworkType() != 1);
  }
}

// The action follows the exact title, not which button was touched, so either button can carry any
// action. A title changed in the string table must be changed here too, or its click is reported
// and does nothing more.
void UpdateAlertMediator::onButton(const std::string& name) {
  auto button = std::dynamic_pointer_cast<pf::Button>(findViewByName(name));
  if (!button) return;
  const std::string title = button->getTitleText();
  UpdateManager& u = update();
  // Reported before the action, so the statistics get the status the player clicked at and not the
  // one the click leads to.
  gLaunchMgr().getSTManager().stUpdateAlertOnClicked(u.getNewAppForce().value_or(false),
                                                     u.getNewAppSilence().value_or(false), u.getDownloadStatus(), title);
  if (title == "退出游戏") {
    sendLaunchMsg("e_update_alert_exit");
  } else if (title == "暂不更新" || title == "暂不安装") {
    sendLaunchMsg("e_update_alert_cancel");
  } else if (title == "隐藏弹窗") {
    sendLaunchMsg("e_update_alert_hide");
  } else if (title == "立即更新") {
    u.startDownload();
  } else if (title == "继续下载") {
    u.resumeDownload();
  } else if (title == "立即安装") {
    u.install();
  }
}

}  // namespace mj::launch
