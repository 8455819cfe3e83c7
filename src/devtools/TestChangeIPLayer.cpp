/*
 * Lets a tester point the running app at other servers and start a new account. buildContent lays
 * out four login rows, the account buttons, and the resource and download rows; each button leads
 * to one of the public action methods. An action writes the choice both to the local data, which
 * is saved later, and to the live BuildConfig, then refreshes its label. Login changes also drop
 * the stored account and register again, and the title shows a switching notice until the socket
 * entry event redraws it.
 */
#include "devtools/TestChangeIPLayer.h"

#include <charconv>

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/network/BuildConfig.h"
#include "services/utils/DeviceFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "devtools/TestDevSettings.h"

namespace mj {

namespace {
constexpr float kLabelSize = 32;
constexpr float kInfoSize = 20;
constexpr float kBoxLeft = 270;
constexpr float kBoxWidth = 400;
constexpr float kButtonStep = 140;
constexpr float kFirstRowY = 500;
constexpr float kRowStep = 60;
constexpr const char* kSwitching = "正在切入";

// The text form of a value: "nil" when it is not set.
std::string textOf(const std::string& text) { return text.empty() ? "nil" : text; }
// Port 0 stands for unset, which is also what switchLogin puts in the config when the typed port
// is no number.
std::string textOf(int port) { return port == 0 ? "nil" : std::to_string(port); }
std::string storedText(const char* key) {
  const pf::Table& data = VKData();
  const auto it = data.find(key);
  if (it == data.end() || it->is_null()) return "nil";
  if (it->is_string()) return it->get<std::string>().empty() ? "nil" : it->get<std::string>();
  // Values that are not strings are shown in their dumped form, so a port stored as the number
  // 8001 reads 8001.
  return it->dump();
}

// The address before the first ":" and the number after it, if there is a second piece.
struct Split {
  std::string address;
  bool hasPort = false;
  std::optional<int> port;  // none when the piece is not a number
};
// "host" gives no port piece, "host:8001" gives 8001, and "host:" or "host:abc" sets hasPort but
// leaves port empty. switchLogin needs that difference between a port left out and a port
// mistyped. Text after a second ":" is ignored.
Split split(const std::string& text) {
  Split out;
  const auto colon = text.find(':');
  out.address = text.substr(0, colon);
  if (colon == std::string::npos) return out;
  out.hasPort = true;
  // Without a second ":" find returns npos, and substr cuts the huge count down to the rest of the
  // text.
  const std::string piece = text.substr(colon + 1, text.find(':', colon + 1) - colon - 1);
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) out.port = value;
  return out;
}

pf::LabelPtr infoLabel(float x, float y) {
  auto label = pf::Label::createWithSystemFont("", "", kInfoSize);
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->setAnchorPoint(pf::Vec2(0, 1));
  label->setPosition(x, y);
  return label;
}

// Reads one field of a settings row. An array is picked by index, while a single object is used
// whatever the index is. A missing row or an index past the end gives an empty text, so the input
// box starts blank.
std::string rowField(const char* row, int index, const char* field) {
  const pf::Table& settings = TestDevSettings::get();
  const auto it = settings.find(row);
  if (it == settings.end()) return "";
  // The choice yields a temporary table, which the const reference keeps alive until the return.
  const pf::Table& value = it->is_array() ? (index < static_cast<int>(it->size()) ? (*it)[index] : pf::Table()) : *it;
  return pf::TableReader::fieldOr(value, field, "");
}
}  // namespace

std::shared_ptr<TestChangeIPLayer> TestChangeIPLayer::create() { return TestLayerBase::make<TestChangeIPLayer>(); }

std::string TestChangeIPLayer::titleText() {
  const BuildConfig& config = buildConfig();
  // The first two lines come from the live BuildConfig, but the long-connection line comes from
  // the local data, so it can change without any button here being pressed.
  return "登录服务器：" + textOf(config.LoginHttpIp) + ":" + textOf(config.LoginHttpPort) + "\n短链服务器：" +
         textOf(config.GameHttpIp) + ":" + textOf(config.GameHttpPort) + "\n长链服务器：" + storedText(kIp) + ":" +
         storedText(kPort);
}

std::string TestChangeIPLayer::resourceText() {
  const BuildConfig& config = buildConfig();
  return "资源服务器：" + textOf(config.ResourceHttpIp) + ":" + textOf(config.ResourceHttpPort) + "\n头像下载服：" +
         textOf(config.DownloadBaseUrl);
}

void TestChangeIPLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  titleLabel_ = infoLabel(40, screen.height - 10);
  titleLabel_->setString(titleText());
  addChild(titleLabel_, 2);
  const std::string production = "正  式", acceptance = "验  收", test = "测  试";
  // The first row starts with the build's own login address and the production port; the other
  // three take theirs from the developer settings.
  const std::string firstLogin = buildConfig().LoginHttpIp1 + ":" + std::to_string(kProductionPort);
  const char* kinds[] = {"正式服", "正式服", "测试服", "测试服"};
  for (int i = 0; i < 4; ++i) {
    const std::string address = i == 0 ? firstLogin : rowField("loginRows", i, "address");
    // The position of a title in this list is cast to Flavour in addRow, so the order must stay
    // production, acceptance, test. The first two rows offer production only.
    const std::vector<std::string> titles =
        i < 2 ? std::vector<std::string>{production} : std::vector<std::string>{production, acceptance, test};
    addRow(i, TestDevSettings::siteWord(rowField("loginRows", i, "site")) + kinds[i], address, titles);
  }
  // The account buttons take the place of a fifth row, at y = 260.
  const float accountY = kFirstRowY - 4 * kRowStep;
  newUserButton_ = getButton("注册新用户", kLabelSize, 200, kRowHeight);
  restoreUserButton_ = getButton("恢复本机用户", kLabelSize, 220, kRowHeight);
  newUserButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  restoreUserButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  newUserButton_->setPosition(screen.width / 2 - 130, accountY);
  restoreUserButton_->setPosition(screen.width / 2 + 130, accountY);
  std::weak_ptr<TestChangeIPLayer> weak = std::static_pointer_cast<TestChangeIPLayer>(shared_from_this());
  newUserButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->registerNewUser();
  });
  restoreUserButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->restoreDeviceUser();
  });
  addChild(newUserButton_, 2);
  addChild(restoreUserButton_, 2);
  resourceLabel_ = infoLabel(kBoxLeft, accountY - 30);
  resourceLabel_->setString(resourceText());
  addChild(resourceLabel_, 2);
  addRow(4, TestDevSettings::siteWord(rowField("resourceRow", 0, "site")) + "资源服务器",
         rowField("resourceRow", 0, "address"), {"确   定"});
  addRow(5, TestDevSettings::siteWord(rowField("downloadRow", 0, "site")) + "头像下载服",
         rowField("downloadRow", 0, "address"), {"确   定"});
  // Replaces the switching notice with the current addresses once the event arrives. titleText is
  // static, so the layer is needed only for its label.
  listen("responseSocketEntry", [weak](const BusPayload&) {
    if (auto self = weak.lock()) self->titleLabel_->setString(titleText());
  });
}

void TestChangeIPLayer::addRow(int index, const std::string& label, const std::string& text,
                               const std::vector<std::string>& titles) {
  // Indexes 4 and 5 skip two row heights to leave room for the account buttons and the resource
  // text: index 3 is at 320, index 4 at 150 and index 5 at 90.
  const float y = index < 4 ? kFirstRowY - index * kRowStep : kFirstRowY - (index + 2) * kRowStep + 10;
  auto title = pf::Label::createWithSystemFont(label, "", kLabelSize);
  title->setTextColor(pf::Color4B(255, 255, 255, 255));
  title->setAnchorPoint(pf::Vec2(1, 0.5f));
  title->setPosition(kBoxLeft - 10, y);
  addChild(title, 2);
  auto box = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kBoxWidth, kRowHeight);
  // The box is placed by its bottom edge, so half the height is taken off to centre it on the
  // row's y.
  box->setPosition(kBoxLeft, y - kRowHeight / 2);
  addChild(box, 2);
  auto input = getEditbox(pf::Size(kBoxWidth - 4, kRowHeight));
  input->setText(text);
  input->setPosition(2, kRowHeight / 2);
  box->addChild(input);
  Row row{label, input, {}};
  std::weak_ptr<TestChangeIPLayer> weak = std::static_pointer_cast<TestChangeIPLayer>(shared_from_this());
  for (std::size_t b = 0; b < titles.size(); ++b) {
    auto button = getButton(titles[b], 28, 130, kRowHeight);
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(kBoxLeft + kBoxWidth + 20 + b * kButtonStep, y);
    // The index and the button number are captured by value, as both change or end before a press.
    // Rows count from 0 here and from 1 in getRow and switchLogin, hence the + 1.
    button->setClickedListener([weak, index, b](VKButton&, bool) {
      auto self = weak.lock();
      if (!self) return;
      if (index == 4) return self->changeResource();
      if (index == 5) return self->changeDownload();
      self->switchLogin(index + 1, static_cast<Flavour>(b));
    });
    addChild(button, 2);
    row.buttons.push_back(button);
  }
  // Rows must be added in index order, because getRow finds them by their position in this list.
  rows_.push_back(std::move(row));
}

// Takes a row number from 1. getRow throws std::out_of_range for a row that was not added, so
// buildContent must have run first.
void TestChangeIPLayer::switchLogin(int rowNumber, Flavour flavour) {
  const Row& row = getRow(rowNumber);
  const Split pieces = split(row.input->getText());
  pf::Table& data = VKData();
  data[kLoginHttpIp] = pieces.address;
  // Acceptance and Test use their fixed ports whatever was typed. For Production, "host:9000"
  // gives 9000, "host" gives 8001 and "host:abc" gives no port at all.
  std::optional<int> port = flavour == Flavour::Acceptance ? kAcceptancePort
                            : flavour == Flavour::Test     ? kTestPort
                            : pieces.hasPort               ? pieces.port
                                                           : std::optional<int>(kProductionPort);
  // A typed port that is no number stores none: the channel refuses to send until it is set again.
  if (port) {
    data[kLoginHttpPort] = *port;
  } else {
    data.erase(kLoginHttpPort);
  }
  BuildConfig& config = buildConfig();
  config.LoginHttpIp = pieces.address;
  config.LoginHttpPort = port.value_or(0);
  // The old account belongs to the previous server, so its id and password go before the login
  // manager registers again. The new address is already in the config by then.
  data[kUid] = 0;
  data.erase(kPassword);
  gMgr().getLoginManager()->quickLoginRegister();
  saveVKDataLater();
  // The notice stays in the title until responseSocketEntry arrives.
  titleLabel_->setString(kSwitching + row.label + "：" + pieces.address + ":" + (port ? std::to_string(*port) : "nil"));
}

// Both account buttons end here. The user id and password are cleared first, and the test id is
// settled before quickLoginRegister is called, so the call finds the new state.
void TestChangeIPLayer::reRegister(bool newDevice) {
  pf::Table& data = VKData();
  data[kUid] = 0;
  data.erase(kPassword);
  if (newDevice) {
    // The number appended to the device id makes the stored id differ from the device's own, and
    // it is rolled anew on each press.
    data[kTestUuid] = getOpenUDID() + std::to_string(pf::random().next(1, 1000000));
  } else {
    // Without a stored test id no replacement for the device's own id is left in the local data.
    data.erase(kTestUuid);
  }
  gMgr().getLoginManager()->quickLoginRegister();
  saveVKDataLater();
}

void TestChangeIPLayer::registerNewUser() { reRegister(true); }

void TestChangeIPLayer::restoreDeviceUser() { reRegister(false); }

void TestChangeIPLayer::changeResource() {
  const Split pieces = split(getRow(5).input->getText());
  // Unlike the login rows, a missing port and an unreadable one are treated alike: "host" and
  // "host:abc" both get 8003, so a port is stored in either case.
  const int port = pieces.port.value_or(kResourcePort);
  pf::Table& data = VKData();
  data[kResHttpIp] = pieces.address;
  data[kResHttpPort] = port;
  BuildConfig& config = buildConfig();
  config.ResourceHttpIp = pieces.address;
  config.ResourceHttpPort = port;
  saveVKDataLater();
  // resourceText reads the BuildConfig, so the label can only be refreshed after the fields above
  // are set.
  resourceLabel_->setString(resourceText());
  toast(kResourceDone);
}

void TestChangeIPLayer::changeDownload() {
  // The text is taken whole and not split, so a port typed with the host stays part of the value.
  const std::string host = getRow(6).input->getText();
  VKData()[kDownloadBaseUrl] = host;
  BuildConfig& config = buildConfig();
  config.DownloadBaseUrl = host;
  // Has to follow the assignment, so that the head base URL is rebuilt with the new host.
  config.rebuildHeadBaseUrl();
  saveVKDataLater();
  resourceLabel_->setString(resourceText());
  toast(kDownloadDone);
}

}  // namespace mj
