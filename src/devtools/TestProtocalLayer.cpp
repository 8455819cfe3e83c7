#include "devtools/TestProtocalLayer.h"

#include <optional>

#include "platform/base/TableReader.h"
#include "platform/ui/Text.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/VersionConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/network/HttpClient.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "devtools/TestProtocolDump.h"

namespace mj {

namespace {
constexpr float kRowFontSize = 24;

pf::Table uidValue() {
  const pf::Table& data = VKData();
  const auto it = data.find(kUid);
  return it == data.end() ? pf::Table() : *it;
}

pf::TextPtr rowTitle(const std::string& text, const pf::Color4B& color) {
  auto label = pf::Text::create(text, "", kRowFontSize);
  label->setTextColor(color);
  return label;
}

std::optional<std::vector<TestProtocalEntry>>& httpEntries() {
  static std::optional<std::vector<TestProtocalEntry>> entries;
  return entries;
}
std::optional<std::vector<TestProtocalEntry>>& socketEntries() {
  static std::optional<std::vector<TestProtocalEntry>> entries;
  return entries;
}
}  // namespace

TestProtocalLayer::TestProtocalLayer(const std::vector<TestProtocalEntry>& entries) : entries_(entries) {}

void TestProtocalLayer::buildContent() {
  buildList();
  reloadList(static_cast<int>(entries_.size()));
}

pf::NodePtr TestProtocalLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const std::string& name = entries_.at(static_cast<std::size_t>(index - 1)).name;
  auto button = ButtonHelper::createScaleButtonEx(rowTitle(name, pf::Color4B(51, 133, 200, 255)),
                                                  rowTitle(name, pf::Color4B(0, 200, 0, 255)),
                                                  rowTitle(name, pf::Color4B(51, 133, 200, 255)), 1.1f, rowSize());
  std::weak_ptr<TestProtocalLayer> weak = std::static_pointer_cast<TestProtocalLayer>(shared_from_this());
  button->setClickedListener([weak, index](VKButton&, bool) {
    if (auto self = weak.lock()) self->sendEntry(index);
  });
  return button;
}

SendResult TestProtocalLayer::sendEntry(int index) {
  if (index < 1 || index > static_cast<int>(entries_.size())) return {false, "no entry"};
  const TestProtocalEntry& entry = entries_[static_cast<std::size_t>(index - 1)];
  std::weak_ptr<TestProtocalLayer> weak = std::static_pointer_cast<TestProtocalLayer>(shared_from_this());
  auto request = std::make_shared<RequestBase>(
      entry.request,
      [weak](RequestBase& answered) {
        if (auto self = weak.lock()) self->answered(answered);
      },
      entry.name);
  // A name the schema does not define cannot be encoded: nothing goes and nothing shows.
  try {
    return send(request);
  } catch (const std::exception& error) {
    return {false, error.what()};
  }
}

std::string TestProtocalLayer::dumpText(const pf::Table& request, const pf::Table& answer) {
  return TestProtocolDump::dump("request", request) + "\n\n" + TestProtocolDump::dump("response", answer);
}

void TestProtocalLayer::answered(RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  beforeDialog(request.getName(), answer);
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  alerts->addAlertLayer({{"title", request.getName()},
                         {"msg", dumpText(request.getRequestModel(), answer)},
                         {"alignment", "左对齐"},
                         {"enableBack", true},
                         {"enableOutside", false},
                         {"needCloseBtn", true},
                         {"rightBtnTitle", kConfirm},
                         {"rightBtnType", kGreenButton}});
}

// ---- HTTP ----

std::shared_ptr<TestProtocalHttpLayer> TestProtocalHttpLayer::create() {
  return TestLayerBase::make<TestProtocalHttpLayer>();
}

const std::vector<TestProtocalEntry>& TestProtocalHttpLayer::entries() {
  auto& entries = httpEntries();
  if (!entries) {
    const pf::Table uid = uidValue();
    entries = std::vector<TestProtocalEntry>{{"bag_get_info", {{"uid", uid}}}, {"usr_info", {{"uid", uid}}}};
  }
  return *entries;
}

void TestProtocalHttpLayer::resetEntries() { httpEntries().reset(); }

TestProtocalHttpLayer::TestProtocalHttpLayer() : TestProtocalLayer(entries()) {}

SendResult TestProtocalHttpLayer::send(const RequestPtr& request) { return gHttpClient().sendGameServer(request); }

// ---- socket ----

std::shared_ptr<TestProtocalSocketLayer> TestProtocalSocketLayer::create() {
  return TestLayerBase::make<TestProtocalSocketLayer>();
}

const std::vector<TestProtocalEntry>& TestProtocalSocketLayer::entries() {
  auto& entries = socketEntries();
  if (entries) return *entries;
  const pf::Table uid = uidValue();
  AppMiddleManager& bridge = gAppMiddleMgr();
  const int channel = bridge.device_getChannelId();
  const std::string udid = bridge.device_getUDID();
  const int resVer = kResVersion;
  entries = std::vector<TestProtocalEntry>{
      {"user_sign_info_new", {{"uid", uid}}},
      {"user_get_sign_award_new", {{"ver", 0}, {"uid", uid}}},
      {"user_get_sign_award_new", {{"ver", 1}, {"uid", uid}}},
      {"package_xianliang_trigger", {{"gid", 518}, {"uid", uid}}},
      {"package_jubaopen_get_info", {{"uid", uid}}},
      {"oppo_qianyi_get_info", {{"uid", uid}, {"channel", channel}, {"udid", udid}}},
      {"oppo_qianyi_get_award", {{"uid", uid}, {"channel", channel}, {"udid", udid}}},
      {"rankmatch_get_profile", {{"id", 1}, {"uid", uid}, {"channel", channel}, {"resVer", resVer}}},
      {"rankmatch_sign_up", {{"id", 1}, {"modelId", 101}, {"roundId", 1010707}, {"uid", uid}}},
      {"rankmatch_get_info_config", {{"uid", uid}, {"channel", channel}, {"resVer", resVer}}},
      {"rankmatch_get_model_list_config", {{"id", 1}, {"uid", uid}}},
      {"rankmatch_get_round_list_config", {{"id", 1}, {"modelId", 101}, {"uid", uid}}},
      {"rankmatch_get_rank_config", {{"id", 1}, {"modelId", 101}, {"roundId", 1010707}, {"uid", uid}}},
      {"rankmatch_get_rank_list",
       {{"endRank", 10}, {"id", 1}, {"modelId", 101}, {"roundId", 1010707}, {"startRank", 1}, {"uid", uid}}},
  };
  return *entries;
}

void TestProtocalSocketLayer::resetEntries() { socketEntries().reset(); }

TestProtocalSocketLayer::TestProtocalSocketLayer() : TestProtocalLayer(entries()) {}

SendResult TestProtocalSocketLayer::send(const RequestPtr& request) { return gSocketClient().sendGameServer(request); }

void TestProtocalSocketLayer::beforeDialog(const std::string& name, const pf::Table& answer) {
  if (name != "package_xianliang_trigger") return;
  gMgr().getPackageManager()->addStorageInfo(PackageIdConfig::kXianLiang, pf::TableReader::fieldAs<std::int64_t>(answer, "endTimestamp"),
                                             pf::TableReader::fieldAs<int>(answer, "gid"));
}

}  // namespace mj
