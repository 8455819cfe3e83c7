/*
 * Checks the dialogs for setting, changing and switching passwords: which tips a press of the
 * confirm button writes, when they vanish, and what is reported to the target. The fixture opens a
 * dialog on the store screen and normally puts a recording target in place of the screen, so a
 * passing form shows up as an entry in the record while the dialog stays open. Tests fill the
 * fields in order, tap confirm, then compare the tips, the lock on the inputs and the record. Time
 * moves by explicit steps, which the clearing of tips depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/user/ChangePasswordLayer.h"
#include "ui/views/user/OriginalPasswordLayer.h"
#include "ui/views/user/PasswordRules.h"
#include "ui/views/user/ProfileViews.h"
#include "ui/views/user/SwitchAccountLayer.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using Tips = std::vector<std::string>;

// Remembers what the dialogs report; the dialogs stay open, as with the home screen's handlers.
struct RecordingAccounts : AccountAlertTarget {
  // One entry per reported confirm, its shape given by the dialog: {password} when setting, {old,
  // new} when changing, {uid, password} when switching.
  std::vector<std::vector<std::string>> confirms;
  int cancels = 0;
  void confirmOriginalPasswordClicked(AlertLayerBase&, const std::string& password) override { confirms.push_back({password}); }
  void cancelOriginalPasswordClicked(AlertLayerBase&) override { ++cancels; }
  void changePasswordConfirmClicked(AlertLayerBase&, const std::string& old, const std::string& fresh) override {
    confirms.push_back({old, fresh});
  }
  void switchAccountConfirmClicked(AlertLayerBase&, std::int64_t uid, const std::string& password) override {
    // The account arrives as a number and is turned back into text, so a typed "100234" can be
    // compared as it was entered.
    confirms.push_back({std::to_string(uid), password});
  }
};

class PasswordDialogsTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    enterStore();
    target = std::make_shared<RecordingAccounts>();
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  static ControllerBase& controller() { return *runningScene().getController(); }
  static AccountAlertOpeners openers() { return AccountAlertOpeners(*controller().getAlertRootLayer()); }
  // The dialog opened on this screen, reporting to the recording target (or to the screen).
  template <class Dialog>
  std::shared_ptr<Dialog> open(const AlertLayerBasePtr& opened, bool recorded = true) {
    // With recorded false the dialog keeps the target its opener gave it. A dialog of another type
    // becomes null here and fails the expectation without stopping the test, as the function
    // returns a value.
    auto dialog = std::dynamic_pointer_cast<Dialog>(opened);
    EXPECT_NE(dialog, nullptr);
    if (dialog && recorded) dialog->setTarget(target);
    step(0.3f);
    return dialog;
  }
  static void type(PasswordFormBase& dialog, const std::vector<std::string>& texts) {
    // Fills the fields from the first on; a shorter list leaves the remaining fields as they are.
    // There must not be more texts than fields.
    for (std::size_t i = 0; i < texts.size(); ++i) dialog.getFields()[i].input->setText(texts[i]);
  }
  // One text per field in field order, empty where no tip is shown.
  static Tips tips(const PasswordFormBase& dialog) {
    Tips out;
    for (const auto& field : dialog.getFields()) out.push_back(field.tip->getString());
    return out;
  }

  std::shared_ptr<RecordingAccounts> target;
};

TEST(PasswordRulesTest, LengthComesBeforeTheCharacters) {
  struct Case {
    const char* text;
    std::string tip;
  };
  // Six characters are the least. "中文" is six bytes in UTF-8 but two characters, and its tip is
  // the one for length, so bytes are not what is counted. Written three times it is long enough
  // and fails on its characters instead.
  const Case cases[] = {
      {"", PasswordRules::kEmpty},           {"abcde", PasswordRules::kBadLength}, {"abcdef", ""},
      {"ab-cdef", PasswordRules::kIllegal},  {"ab_c12D", ""},                      {"中文", PasswordRules::kBadLength},
      {"中文中文中文", PasswordRules::kIllegal}, {"abc def", PasswordRules::kIllegal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordRules::checkPassword(c.text, PasswordRules::kEmpty, PasswordRules::kBadLength), c.tip) << c.text;
  }
}

TEST_F(PasswordDialogsTest, SettingAPasswordChecksBothFieldsAndSendsOnlyAPass) {
  struct Case {
    const char* what;
    std::string password, confirm;
    Tips tips;
  };
  // The order of the cases matters. Passing checks leave a tip untouched and the loop lets no time
  // pass itself, so a tip from one case can still stand in the next. The cases that leave the
  // second tip empty come first; the last two write both tips anew.
  const Case cases[] = {
      {"five characters", "12345", "12345", {PasswordRules::kBadLength, ""}},
      {"a hyphen", "abc-def", "abc-def", {PasswordRules::kIllegal, ""}},
      {"two non-ASCII characters", "中文", "中文", {PasswordRules::kBadLength, ""}},
      {"valid but different", "abcdef1", "abcdeg1", {PasswordRules::kMismatch, PasswordRules::kMismatch}},
      {"both empty", "", "", {PasswordRules::kEmpty, PasswordRules::kConfirmEmpty}},
  };
  auto dialog = open<OriginalPasswordLayer>(openers().showOriginalPassword());
  ASSERT_NE(dialog, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type(*dialog, {c.password, c.confirm});
    testsupport::tap(*dialog->getConfirmButton());
    EXPECT_EQ(tips(*dialog), c.tips);
    // A refused press leaves the fields open for correction; they lock once a password has been
    // sent.
    EXPECT_FALSE(dialog->getInputsLocked());
  }
  EXPECT_TRUE(target->confirms.empty()) << "nothing is sent";
  type(*dialog, {"abc_123", "abc_123"});
  testsupport::tap(*dialog->getConfirmButton());
  // Exactly one entry, although the button was pressed for each case above, and it holds the
  // password without its confirmation.
  EXPECT_EQ(target->confirms, (std::vector<std::vector<std::string>>{{"abc_123"}}));
  EXPECT_TRUE(dialog->getInputsLocked());
  EXPECT_FALSE(dialog->getFields()[0].input->isEnabled());
}

TEST_F(PasswordDialogsTest, ChangingChecksTheOldOneForPresenceOnly) {
  auto dialog = open<ChangePasswordLayer>(openers().showChangePassword());
  ASSERT_NE(dialog, nullptr);
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kOldEmpty, PasswordRules::kNewEmpty, PasswordRules::kConfirmEmpty}))
      << "equal empty texts are no mismatch";
  step(PasswordFormBase::kTipClearDelay + 0.1f);  // each press below shows only its own tips
  // "x" is far too short for a new password but gets no tip as the old one, so an old password
  // outside today's rules can still be replaced.
  type(*dialog, {"x", "abcdef", "abcdeg"});
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{"", PasswordRules::kMismatch, PasswordRules::kMismatch}));
  step(PasswordFormBase::kTipClearDelay + 0.1f);
  type(*dialog, {"x", "abc12-", "abc12-"});
  testsupport::tap(*dialog->getConfirmButton());
  // The tip for the bad character goes to the new password; the confirmation is equal to it and
  // gets none.
  EXPECT_EQ(tips(*dialog), (Tips{"", PasswordRules::kIllegal, ""}));
  // No wait is needed before this press, since what is checked next is the record and not the
  // tips.
  type(*dialog, {"x", "new_pass", "new_pass"});
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(target->confirms, (std::vector<std::vector<std::string>>{{"x", "new_pass"}}));
}

// Only a failing check writes its tip; every press empties all the tips 5 s later, each press with
// a clearing of its own, so an earlier press's clearing also takes the tips a later press wrote.
TEST_F(PasswordDialogsTest, EveryPressEmptiesAllTipsFiveSecondsLater) {
  // Counted from the first press at 0 s, the second comes at 3 s and the third at 5.1 s, so their
  // clearings fall at 5, 8 and 10.1 s. The looks at 4.9 and 5.1 s enclose the first clearing,
  // those at 7.9 and 8.1 s the second.
  auto dialog = open<OriginalPasswordLayer>(openers().showOriginalPassword());
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kEmpty, PasswordRules::kConfirmEmpty}));
  step(3);
  // "abc" in both fields matches but is too short, so the password's tip changes while the
  // confirmation's check writes nothing.
  type(*dialog, {"abc", "abc"});
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kBadLength, PasswordRules::kConfirmEmpty}))
      << "the filled confirmation leaves its older tip";
  step(1.9f);
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kBadLength, PasswordRules::kConfirmEmpty}));
  step(0.2f);
  EXPECT_EQ(tips(*dialog), (Tips{"", ""})) << "the first press's five seconds take the newer tip too";
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kBadLength, ""}));
  step(2.8f);
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kBadLength, ""}));
  step(0.2f);
  EXPECT_EQ(tips(*dialog), (Tips{"", ""})) << "the second press's clearing, 3 s after the third press";
  // Moves to 11.1 s, past the third press's clearing at 10.1 s. The fourth press is then alone,
  // and its tip lasts the full five seconds.
  step(3);
  testsupport::tap(*dialog->getConfirmButton());
  step(4.9f);
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kBadLength, ""}));
  step(0.2f);
  EXPECT_EQ(tips(*dialog), (Tips{"", ""}));
}

TEST_F(PasswordDialogsTest, AFailedSwitchUnlocksTheFieldsAndNamesTheAccount) {
  auto dialog = open<SwitchAccountLayer>(openers().showSwitchAccount());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kSwitchAccount);
  EXPECT_FALSE(dialog->getFields()[0].input->isPassword()) << "the account is not masked";
  EXPECT_TRUE(dialog->getFields()[1].input->isPassword());
  testsupport::tap(*dialog->getConfirmButton());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kAccountEmpty, PasswordRules::kEmpty}));
  type(*dialog, {"100234", "secret"});
  testsupport::tap(*dialog->getConfirmButton());
  ASSERT_EQ(target->confirms, (std::vector<std::vector<std::string>>{{"100234", "secret"}}));
  EXPECT_TRUE(dialog->getInputsLocked());
  // Lets the clearings of both presses run out, so the tips read below come from the failed login
  // alone.
  step(5.1f);
  // The failure has to lift the lock set by the confirm, or the player couldn't correct the entry.
  // Its tip goes under the first field, the account.
  dialog->loginFail(2010);  // what the connection component does with a failed login
  EXPECT_FALSE(dialog->getInputsLocked());
  EXPECT_EQ(tips(*dialog), (Tips{PasswordRules::kLoginFailed, ""}));
  testsupport::screenshot("password_switch_failed");
}

TEST_F(PasswordDialogsTest, WithoutHandlersTheScreenClosesTheDialog) {
  // The store screen carries no password component: a valid confirm and a cancel both close.
  auto set = open<OriginalPasswordLayer>(openers().showOriginalPassword(), false);
  type(*set, {"abcdef", "abcdef"});
  testsupport::tap(*set->getConfirmButton());
  EXPECT_TRUE(set->getHiding());
  // Gives the first dialog time to go before the next one opens.
  step(0.3f);
  auto change = open<ChangePasswordLayer>(openers().showChangePassword(), false);
  testsupport::tap(*change->getCancelButton());
  // Cancelling locks the inputs as well, so nothing more can be entered while the dialog hides.
  EXPECT_TRUE(change->getInputsLocked());
  EXPECT_TRUE(change->getHiding());
}

TEST_F(PasswordDialogsTest, TheChangeDialogWithItsTips) {
  auto dialog = open<ChangePasswordLayer>(openers().showChangePassword());
  // An empty old password and a new one of three characters each fail their check, so the picture
  // shows tips on more than one field.
  type(*dialog, {"", "abc", "abd"});
  testsupport::tap(*dialog->getConfirmButton());
  const pf::Image shot = testsupport::screenshot("password_change_tips");
  EXPECT_GT(shot.width(), 0);
}

}  // namespace
}  // namespace mj
