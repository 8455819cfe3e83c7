#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/FeedbackAlertProtocal.h"
#include "services/models/notice/NoticeManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/system/FeedbackAlertLayer.h"
#include "ui/views/system/NoticeAlertLayer.h"
#include "platform/base/LogCapture.h"
#include "ui/views/system/ServiceProtocolAlertLayer.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// The lobby's text dialogs opened through the dialog stack of a plain screen.
class SystemDialogsTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    AlertConfig().reload();
    ToastConfig().reload();
    enter("StoreScene");
    settle();
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    SceneFixture::TearDown();
  }
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  bool isOpen(const AlertLayerBasePtr& alert) {
    const auto& open = alerts().getAlertArr();
    return std::find(open.begin(), open.end(), alert) != open.end();
  }
  std::shared_ptr<NoticeAlertLayer> openNotice(const pf::Table& notice) {
    gMgr().getNoticeManager()->updateNoticeInfo(notice);
    auto dialog = std::dynamic_pointer_cast<NoticeAlertLayer>(SystemAlertOpeners(alerts()).showNotice());
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  static std::string textEntries(int count, const char* text) {
    pf::Table list = pf::Table::array();
    for (int i = 0; i < count; ++i) list.push_back({{"text", text}, {"size", 30}});
    return list.dump();
  }
};

// Entries arrive one per frame; a short column stays at the top of the area, a long one scrolls
// over its whole height; without a button title the area takes the button's room.
TEST_F(SystemDialogsTest, TheNoticeFillsItsColumnFromTheTop) {
  struct Case {
    const char* name;
    int entries;
    bool withButton;
    bool scrolls;
  };
  for (const Case& c : {Case{"short", 2, true, false}, Case{"long", 30, true, true}, Case{"no button", 2, false, false}}) {
    SCOPED_TRACE(c.name);
    pf::Table notice = {{"id", 1}, {"content", textEntries(c.entries, "今晚十点停服维护")}};
    if (c.withButton) notice["btnTitle"] = "知道了";
    auto dialog = openNotice(notice);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getButton() != nullptr, c.withButton);
    EXPECT_TRUE(dialog->getEntryNodes().empty()) << "nothing before the first frame";
    step(1.0f / 60);
    EXPECT_EQ(dialog->getEntryNodes().size(), 1u);
    for (int i = 0; i < c.entries + 2; ++i) step(1.0f / 60);
    ASSERT_EQ(dialog->getEntryNodes().size(), static_cast<std::size_t>(c.entries));
    const auto& scroll = dialog->getScrollView();
    const float area = scroll->getContentSize().height;
    const float inner = scroll->getInnerContainerSize().height;
    EXPECT_EQ(inner > area, c.scrolls);
    // The first entry's top edge is the column's top, which is shown at the area's top.
    const auto& first = dialog->getEntryNodes().front();
    EXPECT_FLOAT_EQ(first->getPositionY(), inner);
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y + inner, area);
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
  testsupport::LogCapture log;
  auto with = openNotice({{"id", 1}, {"btnTitle", "知道了"}});
  const float withButton = with->getScrollView()->getContentSize().height;
  alerts().popAllAlertLayer(true);
  auto without = openNotice({{"id", 1}});
  EXPECT_GT(without->getScrollView()->getContentSize().height, withButton);
  // Neither notice has content or an action: nothing is decoded, no error is logged.
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("parseJson"), std::string::npos) << line;
}

// Server text is data: content that does not decode shows nothing, markup shows as written, and
// unknown entries add nothing.
TEST_F(SystemDialogsTest, TheNoticeShowsServerTextAsText) {
  auto broken = openNotice({{"id", 1}, {"content", "维护通知"}});
  for (int i = 0; i < 5; ++i) step(1.0f / 60);
  EXPECT_TRUE(broken->getEntryNodes().empty());
  alerts().popAllAlertLayer(true);
  const std::string content =
      R"([{"text": "<b>#{close}</b>", "color": "0xFF112233", "align": "居中"}, {"nothing": 1}, {"space": 40}, {"image": "a.png", "width": 100, "height": 60}])";
  auto dialog = openNotice({{"id", 1}, {"content", content}});
  for (int i = 0; i < 6; ++i) step(1.0f / 60);
  ASSERT_EQ(dialog->getEntryNodes().size(), 3u);
  auto label = std::dynamic_pointer_cast<pf::Label>(dialog->getEntryNodes()[0]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "<b>#{close}</b>");
  EXPECT_EQ(label->getTextColor(), pf::Color4B(0x11, 0x22, 0x33, 255));
  EXPECT_EQ(label->getHorizontalAlignment(), pf::TextHAlignment::Center);
  EXPECT_FLOAT_EQ(dialog->getEntryNodes()[1]->getContentSize().height, 40);
  EXPECT_FLOAT_EQ(dialog->getEntryNodes()[2]->getContentSize().height, 60);
  EXPECT_TRUE(isOpen(dialog));
}

TEST_F(SystemDialogsTest, TheNoticeLooksAsDesigned) {
  const std::string content =
      R"([{"text": "亲爱的玩家：", "size": 28}, {"space": 20}, {"text": "为了给您更好的游戏体验，我们将于今晚 23:00 至 24:00 停服维护，维护期间无法登录游戏，敬请谅解。", "color": "#FFB03010"}, {"space": 20}, {"text": "雀悦麻将运营团队", "align": "右对齐"}])";
  const pf::Image before = testsupport::screenshot("notice_alert_before");
  openNotice({{"id", 1}, {"content", content}, {"btnTitle", "前往背包"}, {"actionInfo", R"({"id": 10})"}});
  for (int i = 0; i < 20; ++i) step(1.0f / 60);
  const pf::Image shown = testsupport::screenshot("notice_alert");
  EXPECT_GT(testsupport::differingShare(shown, before), 0.1) << "the dialog covers a good part of the screen";
  // The same dialog with other lines draws other text.
  alerts().popAllAlertLayer(true);
  for (int i = 0; i < 20; ++i) step(1.0f / 60);
  openNotice({{"id", 1}, {"content", R"([{"text": "短"}])"}, {"btnTitle", "前往背包"}, {"actionInfo", R"({"id": 10})"}});
  for (int i = 0; i < 20; ++i) step(1.0f / 60);
  EXPECT_GT(testsupport::differingShare(testsupport::screenshot("notice_alert_short"), shown), 0.005)
      << "the notice's lines are drawn";
}

// An empty text asks for one and sends nothing; the box takes 140 characters and no more.
TEST_F(SystemDialogsTest, FeedbackNeedsAShortText) {
  controller().addComponent(std::make_unique<FeedbackAlertProtocal>());
  auto dialog = std::dynamic_pointer_cast<FeedbackAlertLayer>(SystemAlertOpeners(alerts()).showFeedbackAlert());
  ASSERT_NE(dialog, nullptr);
  step(0.3f);
  dialog->submitOnClicked();
  step(0.2f);
  ASSERT_FALSE(testsupport::toastTexts(controller()).empty());
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), "请输入反馈内容");
  EXPECT_TRUE(isOpen(dialog));
  std::string typed;
  for (int i = 0; i < FeedbackAlertLayer::kMaxLength + 1; ++i) typed += "牌";
  dialog->getEditBox()->openKeyboard();
  dialog->getEditBox()->insertText(typed);
  EXPECT_EQ(dialog->getEditBox()->getText(), typed.substr(0, typed.size() - std::string("牌").size()));
  dialog->getEditBox()->closeKeyboard();
  EXPECT_TRUE(dialog->backKeyOnClicked()) << "the back key closes";
  step(0.3f);
  EXPECT_FALSE(isOpen(dialog));
}

TEST_F(SystemDialogsTest, FeedbackLooksAsDesigned) {
  auto dialog = std::dynamic_pointer_cast<FeedbackAlertLayer>(SystemAlertOpeners(alerts()).showFeedbackAlert());
  ASSERT_NE(dialog, nullptr);
  dialog->getEditBox()->setText("希望增加更多地方玩法，比如贵阳捉鸡。");
  step(0.3f);
  // The typed text is drawn in a dark ink, which stands out on the box's cream field.
  const auto& box = dialog->getEditBox();
  auto darkPixels = [&box](const pf::Image& shot) {
    const pf::Vec2 origin = box->convertToWorldSpace(pf::Vec2());
    const pf::Size size = box->getContentSize();
    int dark = 0;
    for (int y = static_cast<int>(origin.y); y < static_cast<int>(origin.y + size.height); ++y) {
      for (int x = static_cast<int>(origin.x); x < static_cast<int>(origin.x + size.width); ++x) {
        if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
        const auto p = shot.pixel(x, shot.height() - 1 - y);
        dark += std::max({p.r, p.g, p.b}) < 110;
      }
    }
    return dark;
  };
  const int withText = darkPixels(testsupport::screenshot("feedback_alert"));
  box->setText("");
  step(0.1f);
  const int empty = darkPixels(testsupport::screenshot("feedback_alert_empty"));
  EXPECT_GT(withText, empty + 100) << "the text is drawn in a dark colour";
}

// Lines are text up to a line break: the tail without one is not shown. Five lines come with the
// dialog, then five a frame from the second frame on; an empty line still takes its height.
TEST_F(SystemDialogsTest, TheTermsComeFiveLinesAFrame) {
  testsupport::TempDir dir;
  std::string text;
  for (int i = 1; i <= 12; ++i) text += (i == 3 ? std::string("   ") : "第" + std::to_string(i) + "条") + "\n";
  text += "没有换行的最后一行";
  std::filesystem::create_directories(dir.path() / "res/txt");
  std::ofstream(dir.path() / "res/txt/SeviceProtocal.txt") << text;
  pf::FileUtils::getInstance().addSearchPath(dir.str(), true);
  SystemAlertOpeners(alerts()).showServiceProtocolAlertLayer();
  auto dialog = std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(alerts().getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  auto shown = [&] {
    std::vector<std::string> lines;
    for (const auto& label : dialog->getLabels()) lines.push_back(label->getString());
    return lines;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"第1条", "第2条", "", "第4条", "第5条"}));
  step(1.0f / 60);
  EXPECT_EQ(dialog->getLabels().size(), 5u) << "the first frame adds nothing";
  step(1.0f / 60);
  EXPECT_EQ(dialog->getLabels().size(), 10u);
  for (int i = 0; i < 5; ++i) step(1.0f / 60);
  ASSERT_EQ(dialog->getLabels().size(), 12u);
  EXPECT_EQ(shown().back(), "第12条");
  EXPECT_FALSE(dialog->hasMoreLines());
  // Read from the top: the first line above the second, the empty one with its fixed height.
  const auto& labels = dialog->getLabels();
  EXPECT_GT(labels[0]->getPositionY(), labels[1]->getPositionY());
  EXPECT_FLOAT_EQ(labels[1]->getPositionY() - labels[2]->getPositionY(), ServiceProtocolAlertLayer::kEmptyLineHeight);
  EXPECT_TRUE(dialog->backKeyOnClicked());
}

// The avatar editor opens as itself on the picture it is given, slid in from the right.
TEST_F(SystemDialogsTest, TheAvatarEditorOpensOnItsPicture) {
  auto editor = std::dynamic_pointer_cast<UploadHeadLayer>(AccountAlertOpeners(alerts()).showUploadHead("", 1));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->getFilePath(), UploadHeadLayer::kDefaultPicture) << "no picture: the default one";
}

// Guest hints name the channel account by its built-in name while no online parameter is fetched,
// never the parameter's empty mark.
TEST_F(SystemDialogsTest, GuestHintsNameTheAccountByItsDefaultWithoutParameters) {
  AccountAlertOpeners openers(alerts());
  for (const NormalAlertLayerPtr& hint : {openers.showTouristLoginHint("赢话费活动"), openers.showGuestLingQuHongBaoAlert()}) {
    ASSERT_NE(hint, nullptr);
    const std::string text = *hint->getMessageLabel()->getString();
    EXPECT_NE(text.find("账号"), std::string::npos) << text;
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace mj
