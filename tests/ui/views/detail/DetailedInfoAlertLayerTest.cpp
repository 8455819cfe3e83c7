/*
 * Opens the profile dialog the way a screen does, through AccountAlertOpeners on the running
 * controller's alert layer, and checks what its info and head nodes show, accept and refuse. The
 * values come from two places, the VKData entries written in SetUp and the UserData record that
 * withRecord installs, so a test that needs a record or a package switch puts it in place before
 * calling open(). Edits go straight to the nodes' handlers, and getChangedInfo turns them into a
 * table of changes or a toast. Server answers are played with sendMsg, after which the tests look
 * at the toasts and at the dialogs still open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/detail/DetailedInfoAlertLayer.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/user/ProfileViews.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// One character of three UTF-8 bytes that weighs 2 in a nickname. Six of them are 18 bytes and 6
// characters but weigh 12, so the cases can tell weight from both other counts.
const std::string kHan = "中";

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The own profile dialog on the store screen; the answers of its requests are the bus events the
// player manager sends.
class DetailedInfoAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  // The uid is the one withRecord also gives its record, and the nickname matches that record's
  // default. Without a record these local values are what the dialog falls back to. The single
  // listed word is later embedded in a longer nickname, so the check has to find it inside the
  // text.
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    ToastConfig().reload();
    gMgr().getSensitiveWordManager()->setWordList({"坏话"});
    VKData()[kUid] = 78;
    VKData()[kNickname] = "雀友";
    enterStore();
  }
  // The registry is reached through a static call and outlives the fixture object, so it is reset
  // for the next test before the base class tears the screen down.
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  // Looks the controller up on each call instead of keeping it, because a test can end on another
  // scene than the one it started on.
  static ControllerBase& controller() { return *runningScene().getController(); }
  // Marks the client as logged in and replaces the current record, so a loop can call it once per
  // case. The uid is overwritten whatever the caller passes, while a nickname is filled in only
  // when the caller gave none.
  void withRecord(pf::Table fields = pf::Table::object()) {
    markLoggedIn();
    fields["uid"] = 78;
    if (!fields.contains("nickname")) fields["nickname"] = "雀友";
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(fields));
  }
  // Fetches the dialog back from the alert layer by its id, which also proves that the opener
  // registered it there. The 0.3 s step moves the screen past the moment of opening before a test
  // acts on the dialog. Calling it again after a close yields a dialog filled from the current
  // values.
  std::shared_ptr<DetailedInfoAlertLayer> open() {
    AccountAlertOpeners(*controller().getAlertRootLayer()).showDetailedInfoAlertLayer(pf::Table::object());
    auto dialog = std::dynamic_pointer_cast<DetailedInfoAlertLayer>(
        controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kDetailedInfoAlertLayer));
    EXPECT_NE(dialog, nullptr);
    step(0.3f);
    return dialog;
  }
  // "更改头像" of the open profile dialog: the avatar choice over it.
  static std::shared_ptr<CameraChoiceAlertLayer> openChoice(DetailedInfoAlertLayer& dialog) {
    dialog.onDetailedInfoHeadNodeChangeHeadClicked();
    return std::dynamic_pointer_cast<CameraChoiceAlertLayer>(
        controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kCameraChoiceAlertLayer));
  }
  // Plays both halves of a keyboard edit: the text lands in the input field, then the node's own
  // handler hears about it and can update the save button.
  static void type(DetailedInfoNode& info, const std::string& text) {
    info.getNicknameInput()->setText(text);
    info.nicknameTyped(text);
  }
  std::vector<std::string> toasts() { return testsupport::toastTexts(controller()); }
  // Empties the toast stack so that the next comparison with toasts() sees only what the following
  // action produced.
  void clearToasts() { controller().getToastRootLayer()->getStackNode()->removeAllChildren(); }
};

// The limit is a weight of 12, with a Latin letter counting 1 and a Han character 2. Seven Han
// characters weigh 14 and are refused, while "ab" and five of them weigh 2 + 10 = 12 and pass. The
// last case is 16 bytes long and still passes, so bytes are not what is counted.
TEST_F(DetailedInfoAlertLayerTest, NicknamesAreWeighedAndCheckedBeforeTheyAreSent) {
  struct Case {
    std::string typed;
    std::string toast;  // "" when accepted
  };
  const Case cases[] = {
      {repeat(kHan, 6), ""},
      {repeat(kHan, 7), "昵称不能超过12个字符"},
      {repeat("a", 12), ""},
      {repeat("a", 13), "昵称不能超过12个字符"},
      {"ab" + repeat(kHan, 5), ""},
      {"   ", "昵称不能为空"},
      {" lead", ""},
      {"说坏话的人", "昵称包含敏感词，请重新输入"},
      {"\xC3\xA9\xF0\x9F\x98\x80" + repeat("a", 10), ""},
  };
  withRecord();
  auto dialog = open();
  auto& info = *dialog->getInfoNode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    clearToasts();
    type(info, c.typed);
    // This call does the checking: a refused name gives an empty optional and raises the toast as
    // a side effect. It is therefore made once per case, after the old toasts are cleared, and its
    // result is kept for both branches.
    const auto changes = info.getChangedInfo();
    if (c.toast.empty()) {
      ASSERT_TRUE(changes.has_value());
      // Spaces matter only for the emptiness check. Three blanks are refused as empty, but " lead"
      // goes out with its leading space intact.
      EXPECT_EQ((*changes)["nickname"], c.typed) << "sent as typed";
      EXPECT_TRUE(toasts().empty());
    } else {
      EXPECT_FALSE(changes.has_value());
      EXPECT_EQ(toasts(), (std::vector<std::string>{c.toast}));
    }
  }
}

// The save button follows the difference from the record, not the fact that something was touched.
// Going back to the old nickname or the old sex therefore disables it again.
TEST_F(DetailedInfoAlertLayerTest, TypingOrChoosingBackDisablesSaving) {
  withRecord({{"sex", 1}});
  auto dialog = open();
  auto& info = *dialog->getInfoNode();
  EXPECT_FALSE(info.getSaveButton()->getEnabled());
  type(info, "新名字");
  EXPECT_TRUE(info.getSaveButton()->getEnabled());
  type(info, "雀友");
  EXPECT_FALSE(info.getSaveButton()->getEnabled()) << "the old nickname again";
  info.chooseSex(0);
  EXPECT_TRUE(info.getSaveButton()->getEnabled());
  // The table carries only fields that differ. The nickname is back at its old value by now, so
  // sex stands alone in it.
  EXPECT_EQ(*info.getChangedInfo(), (pf::Table{{"sex", 0}}));
  info.chooseSex(1);
  EXPECT_FALSE(info.getSaveButton()->getEnabled());
}

TEST_F(DetailedInfoAlertLayerTest, ClosingWithChangesAsksAndCancelClosesBoth) {
  withRecord();
  auto dialog = open();
  type(*dialog->getInfoNode(), "新名字");
  // With an unsaved nickname, close() puts the save prompt over the dialog instead of hiding it at
  // once.
  dialog->close();
  auto prompt = std::dynamic_pointer_cast<NormalAlertLayer>(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile));
  ASSERT_NE(prompt, nullptr);
  step(0.3f);
  testsupport::screenshot("profile_save_prompt");
  VKButton button;
  // The left answer is delivered straight to the dialog, which is the prompt's listener, with a
  // blank button in place of a pressed one. It has to hide both the prompt and the dialog itself,
  // and the typed name is dropped.
  dialog->alertDidClickedLeft(*prompt, button);
  EXPECT_TRUE(prompt->getHiding());
  EXPECT_TRUE(dialog->getHiding());
  step(0.3f);
  auto again = open();
  EXPECT_EQ(again->getInfoNode()->getNicknameInput()->getText(), "雀友") << "the server's values";
}

// No record is installed here, so the level row has nothing to show and the nickname comes from
// the local VKData entry.
TEST_F(DetailedInfoAlertLayerTest, LoggedOutTheDialogRefusesAndShowsTheLocalValues) {
  auto dialog = open();
  auto& info = *dialog->getInfoNode();
  EXPECT_EQ(info.valueOf("等级:"), DetailedInfoNode::kNoRecord);
  EXPECT_EQ(info.getNicknameInput()->getText(), "雀友");
  type(info, "新名字");
  // The typed name still passes the checks, so getChangedInfo returns a table. The refusal comes
  // from the dialog's save handler, which answers with the login toast.
  dialog->onDetailedInfoNodeSaveInfoClicked(*info.getSaveButton(), *info.getChangedInfo());
  EXPECT_EQ(toasts(), (std::vector<std::string>{"没有登录，不能保存信息"}));
  dialog->close();
  EXPECT_TRUE(dialog->getHiding()) << "closing never asks while logged out";
  testsupport::screenshot("profile_without_record");
}

// Three things are covered in turn: the rows filled from a full record, the toasts for failed
// answers, and the password button, whose caption depends on the kOriginalPwd entry in VKData.
TEST_F(DetailedInfoAlertLayerTest, TheAnswersToastAndThePasswordButtonFollowsTheOwnPassword) {
  withRecord({{"lv", 12}, {"maxLv", 60}, {"exp", 300}, {"maxExp", 3299}, {"wins", 7}, {"vipLevel", 2}});
  VKData()[kTitleId] = 101;
  auto dialog = open();
  auto& info = *dialog->getInfoNode();
  EXPECT_EQ(info.valueOf("等级:"), "12级");
  EXPECT_EQ(info.valueOf("经验:"), "300/3299");
  EXPECT_NE(info.getTitleIcon(), nullptr);
  EXPECT_EQ(info.getPasswordButton()->getTitleForState(kNormalButtonState), DetailedInfoNode::kSetPasswordTitle);
  testsupport::screenshot("profile_with_record");
  // For the password answer, code 2010 has its own text and 500 falls to the general one. The user
  // info answer uses that same general text.
  const std::tuple<const char*, int, const char*> answers[] = {
      {"responseSetUserInfo", 500, "设置失败"}, {"responseSetPassword", 2010, "原密码错误"}, {"responseSetPassword", 500, "设置失败"}};
  for (const auto& [event, code, toast] : answers) {
    clearToasts();
    sendMsg(event, pf::Table{{"code", code}});
    EXPECT_EQ(toasts(), (std::vector<std::string>{toast})) << event << " " << code;
  }
  // A second dialog is stacked on the profile so that the successful answer has more than one to
  // close.
  AccountAlertOpeners(*controller().getAlertRootLayer()).showOriginalPassword();
  // The event is sent without a real request behind it, so the test writes the flag itself. The
  // reopened dialog then reads it and offers to change the password instead of setting one.
  VKData()[kOriginalPwd] = true;
  sendMsg("responseSetPassword", pf::Table{{"code", 200}});
  step(0.3f);
  EXPECT_TRUE(testsupport::openDialogIds(controller()).empty()) << "all dialogs close";
  auto reopened = open();
  EXPECT_EQ(reopened->getInfoNode()->getPasswordButton()->getTitleForState(kNormalButtonState), DetailedInfoNode::kChangePasswordTitle);
}

// The badge shows from the top level upward: 60 of 60 and 61 of 60 have it, 59 of 60 does not. The
// node exists in each case and only its visibility changes.
TEST_F(DetailedInfoAlertLayerTest, TheFullLevelBadgeStandsBesideTheLevelAndExplainsTheLevels) {
  struct Case {
    int level, top;
    bool badge;
  };
  const Case cases[] = {{60, 60, true}, {61, 60, true}, {59, 60, false}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.top));
    withRecord({{"lv", c.level}, {"maxLv", c.top}});
    auto dialog = open();
    auto& info = *dialog->getInfoNode();
    const auto& badge = info.getLevelBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->isVisible(), c.badge);
    if (c.badge) {
      testsupport::screenshot("profile_full_level");
      EXPECT_GT(badge->getPositionX(), 170 + 24) << "right after the level text";
      testsupport::tap(*badge);
      auto desc = std::dynamic_pointer_cast<NormalAlertLayer>(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kUserLevelDesc));
      ASSERT_NE(desc, nullptr);
      // The explanation names the top level, not the player's own: at 61 of 60 the text has to
      // contain "60级".
      EXPECT_NE(desc->getMessageLabel()->getString().value_or("").find(std::to_string(c.top) + "级"), std::string::npos);
      desc->hide(false);
    }
    // Dialogs are found by id, so this one is taken down and given time to go before the next case
    // opens its own.
    dialog->hide(false);
    step(0.3f);
  }
}

// The captions of the rows, top to bottom: the sex row has its two choices and no caption.
TEST_F(DetailedInfoAlertLayerTest, TheRowsShowTheirCaptionsTopToBottom) {
  withRecord();
  auto dialog = open();
  // Pairs a caption with its negated height. The y axis points up, so a row at y 300 gets -300 and
  // sorts before a row at 250 with -250, which gives top to bottom.
  std::vector<std::pair<float, std::string>> captions;
  for (const auto& child : dialog->getInfoNode()->getChildren()) {
    const auto* text = dynamic_cast<const pf::Label*>(child.get());
    if (!text) continue;
    const std::string shown = text->getString();
    // Keeps captions and drops values: a caption contains a colon, and the two sex choices are let
    // through by name. A value such as "12级" matches neither test.
    if (shown.find(':') != std::string::npos || shown == "男" || shown == "女") captions.emplace_back(-child->getPositionY(), shown);
  }
  // A stable sort leaves captions of equal height in child order, which matters for the two sex
  // choices sharing one row.
  std::stable_sort(captions.begin(), captions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (const auto& caption : captions) names.push_back(caption.second);
  EXPECT_EQ(names, (std::vector<std::string>{"账号:", "昵称:", "男", "女", "等级:", "经验:", "称号:", "VIP等级:", "最高连胜:"}));
  testsupport::screenshot("profile_rows");
}

// An empty city is not left blank but shown as "未知"; a filled one appears unchanged.
TEST_F(DetailedInfoAlertLayerTest, TheRegionRowShowsThePinAndTheCity) {
  for (const auto& [area, shown] : {std::pair{"", "未知"}, std::pair{"杭州", "杭州"}}) {
    withRecord({{"city", area}});
    auto dialog = open();
    auto& info = *dialog->getInfoNode();
    ASSERT_NE(info.getAreaIcon(), nullptr);
    EXPECT_NE(info.getAreaIcon()->getSpriteFrame(), nullptr) << "the pin comes from the profile atlas";
    EXPECT_EQ(info.valueOf(DetailedInfoNode::kAreaRow), shown);
    dialog->hide(false);
    step(0.3f);
  }
}

// A record whose icon name a test changes without the record dropping its cached address.
struct CachingRecord : UserData {
  using UserData::UserData;
  using UserData::setField;
};

TEST_F(DetailedInfoAlertLayerTest, OnlyAReloadAfterASexChangeDropsTheCachedHeadAddress) {
  markLoggedIn();
  auto record = std::make_shared<CachingRecord>(pf::Table{{"uid", 78}, {"nickname", "雀友"}, {"sex", 1}, {"icon", "old.jpg"}});
  gMgr().getUserManager()->setUserData(record);
  auto dialog = open();
  auto& info = *dialog->getInfoNode();
  // This first read makes the record build and cache its address from "old.jpg". Without it there
  // would be no cached value for the later name change to miss.
  const std::string oldUrl = record->getIconUrl();
  record->setField("icon", "new.jpg");
  info.reloadData();
  EXPECT_EQ(record->getIconUrl(), oldUrl) << "no sex change: the address stays cached";
  // The record has sex 1, so choosing 0 leaves a pending change. The reload that follows finds it,
  // drops the cached address and clears the change, and the next read is built from "new.jpg".
  info.chooseSex(0);
  info.reloadData();
  EXPECT_NE(record->getIconUrl(), oldUrl);
  EXPECT_NE(record->getIconUrl().find("new.jpg"), std::string::npos);
  EXPECT_FALSE(info.getSaveButton()->getEnabled()) << "the reload cleared the sex change";
}

// The package turns nickname and avatar changes off.
struct SwitchesOff : AppMiddleManager {
  // Answers "false" for the two switches and hands back the caller's default for other keys, so
  // the rest of the configuration behaves as if unset.
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    return key == kConfigChangeNicknameOpen || key == kConfigChangeHeadOpen ? "false" : defaultValue;
  }
};

TEST_F(DetailedInfoAlertLayerTest, SwitchesHideTheNicknameFieldAndTheAvatarButton) {
  // The switches are in place before the dialog is built, because they decide which nodes it
  // creates: a plain label takes the input field's place, and the avatar button is absent
  // altogether.
  setAppMiddleMgr(std::make_unique<SwitchesOff>());
  withRecord({{"icon", "head.png"}});
  auto dialog = open();
  EXPECT_EQ(dialog->getInfoNode()->getNicknameInput(), nullptr);
  ASSERT_NE(dialog->getInfoNode()->getNicknameLabel(), nullptr);
  EXPECT_EQ(dialog->getInfoNode()->getNicknameLabel()->getString(), "雀友");
  EXPECT_EQ(dialog->getHeadNode()->getChangeButton(), nullptr);
  EXPECT_FALSE(dialog->getHeadNode()->getBadge()->isVisible()) << "no review badge with the switch off";
}

// A phone whose channel may take over the login.
struct ChannelLogin : AppMiddleManager {
  // Decides whether app_showLogin reports that the channel has taken the login over. The test sets
  // it before the object is moved into the manager slot.
  bool takesOver = false;
  int getPlatform() override { return kPlatformAndroid; }
  bool app_showLogin() override { return takesOver; }
};

TEST_F(DetailedInfoAlertLayerTest, TheAccountButtonSwitchesHereOrLeavesForTheChannelsLogin) {
  // The round without the channel has to come first: it stays on the store screen, while the
  // channel round leaves for the login scene and ends the test there.
  for (const bool channel : {false, true}) {
    SCOPED_TRACE(channel ? "the channel's login" : "the switch dialog");
    auto phone = std::make_unique<ChannelLogin>();
    phone->takesOver = channel;
    setAppMiddleMgr(std::move(phone));
    withRecord();
    // Planted so that its removal can be seen. The switch dialog leaves the entry alone, and only
    // leaving for the channel's login erases it.
    VKData()[kAuthorizeType] = 3;
    auto dialog = open();
    dialog->onDetailedInfoNodeChangeAccountClicked();
    // Ten short steps instead of one of 0.5 s give a scene change several updates in which to
    // finish.
    for (int i = 0; i < 10; ++i) step(0.05f);
    EXPECT_EQ(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kSwitchAccount) != nullptr, !channel);
    EXPECT_EQ(VKData().contains(kAuthorizeType), !channel);
    EXPECT_EQ(runningScene().getSceneName() == "AuthorizeScene", channel);
    if (channel) return;
    controller().getAlertRootLayer()->popAllAlertLayer(true);
    step(0.3f);
  }
}

// A failed login must leave both stacked dialogs open and stay silent here; code 200 then closes
// the two and shows one toast.
TEST_F(DetailedInfoAlertLayerTest, OnlyASuccessfulLoginToastsAndClosesTheDialogs) {
  withRecord();
  auto dialog = open();
  AccountAlertOpeners(*controller().getAlertRootLayer()).showSwitchAccount();
  step(0.3f);
  sendMsg("didResponseLogin", pf::Table{{"code", 500}});
  step(0.3f);
  EXPECT_TRUE(toasts().empty());
  EXPECT_EQ(testsupport::openDialogIds(controller()).size(), 2u);
  sendMsg("didResponseLogin", pf::Table{{"code", 200}});
  step(0.3f);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"登录成功"}));
  EXPECT_TRUE(testsupport::openDialogIds(controller()).empty());
}

// The icon name decides first: with "head.png" the badge reads refused just 10 s after the upload.
// For "head_b.jpg" the age counts, and the limit of one day is inclusive: 86400 s is still under
// review, 86401 s is not.
TEST_F(DetailedInfoAlertLayerTest, TheReviewBadgeFollowsTheUploadAge) {
  testsupport::TempDir dir;
  const std::string kept = dir.str() + "/kept.jpg";
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before its path is registered as the local picture.
  std::ofstream(kept) << "jpg";
  struct Case {
    const char* icon;
    std::int64_t age;  // seconds since the upload
    std::string badge;
  };
  const Case cases[] = {{"head.png", 10, DetailedInfoHeadNode::kRefused},
                        {"head_b.jpg", 86400, DetailedInfoHeadNode::kReviewing},
                        {"head_b.jpg", 86401, DetailedInfoHeadNode::kRefused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.icon) + " " + std::to_string(c.age));
    withRecord({{"icon", c.icon}});
    UserData::setLocalIconPath(kept);
    // Path and upload time are set through static calls on UserData, apart from the record's own
    // fields, so each case sets them again next to its record.
    UserData::setLastUploadTime(VKTime::GetCurrentTime() - c.age);
    auto dialog = open();
    EXPECT_TRUE(dialog->getHeadNode()->getBadge()->isVisible());
    EXPECT_EQ(dialog->getHeadNode()->getBadgeLabel()->getString(), c.badge);
    dialog->hide(false);
    step(0.3f);
  }
}

TEST_F(DetailedInfoAlertLayerTest, TheAvatarChoiceOpensTheEditorOnTheDesktop) {
  withRecord();
  auto dialog = open();
  auto choice = openChoice(*dialog);
  ASSERT_NE(choice, nullptr);
  step(0.3f);
  testsupport::screenshot("profile_avatar_choice");
  // The expected count of three is the profile, the avatar choice and the editor on top.
  testsupport::tap(*choice->getAlbumButton());
  EXPECT_EQ(controller().getAlertRootLayer()->getAlertArr().size(), 3u) << "the editor opens over the choice, which stays";
  EXPECT_FALSE(choice->getHiding());
}

}  // namespace
// The avatar of the head panel and of the choice dialog is cut to a square 4 smaller than the
// picture, with corners of radius 4, so no square corner shows under the round frame.
TEST_F(DetailedInfoAlertLayerTest, TheAvatarIsCutToARoundedSquareJustInsideItsFrame) {
  withRecord();
  auto dialog = open();
  auto choice = openChoice(*dialog);
  ASSERT_NE(choice, nullptr);
  struct Case {
    const char* name;
    const DetailedInfoHeadNode& head;
    float side;
  };
  // The side is the picture's full width. The cut is 4 smaller, so the panel's outline spans 264
  // and the choice's 156.
  const Case cases[] = {{"panel", *dialog->getHeadNode(), 268}, {"choice", *choice->getHeadNode(), 160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pf::ClippingNodePtr& clip = c.head.getAvatarClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(c.head.getAvatar()->getParent(), clip.get()) << "the picture lies inside the clip";
    EXPECT_EQ(c.head.getAvatar()->getContentSize(), pf::Size(c.side, c.side));
    auto stencil = std::dynamic_pointer_cast<pf::DrawNode>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getShapes().size(), 1u);
    const std::vector<pf::Vec2>& points = stencil->getShapes().front().points;
    // Starting values beyond the outline on either side, so the first point replaces both.
    float left = 1e9f, right = -1e9f, cornerFree = 0;
    for (const pf::Vec2& p : points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    EXPECT_FLOAT_EQ(right - left, c.side - 4);
    // The top edge reaches its corner only 4 in from the side: the corner is rounded.
    for (const pf::Vec2& p : points) {
      // The outline is centred on the origin, so the panel's top edge lies at 264 / 2 = 132. The
      // small tolerance picks the points on that edge, and the largest x among them is where the
      // straight part ends: 132 - 4 = 128. A square corner would give 132.
      if (p.y >= (c.side - 4) / 2 - 0.01f) cornerFree = std::max(cornerFree, p.x);
    }
    EXPECT_NEAR(cornerFree, (c.side - 4) / 2 - 4, 0.01f);
  }
  step(0.3f);
  testsupport::screenshot("profile_avatar_rounded");
}

}  // namespace mj
