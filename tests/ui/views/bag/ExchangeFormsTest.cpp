// The phone-credit and real-goods forms: the number fields, the checks in their order, and the
// values remembered for the next opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/LogCapture.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "services/utils/VKData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/BackKey.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ExchangeHuafeiLayer.h"
#include "ui/views/bag/ExchangeRealLayer.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj::fixture {
namespace {

class ExchangeFormsTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInAt(5));
    ASSERT_NO_FATAL_FAILURE(enterBag());
  }
  template <class Form>
  std::shared_ptr<Form> push() {
    auto form = Form::create(pf::Table{{"item", {{"id", 7301}, {"count", 1}}}});
    alerts().pushAlertLayer(form);
    frames(0.05);
    return form;
  }
  // Types into the field as the keyboard does.
  static void type(pf::EditBox& field, const std::string& text) {
    field.setText("");
    field.insertText(text);
  }
};

TEST_F(ExchangeFormsTest, NumberFieldsKeepDigitsOnlyAndClearTheirTip) {
  auto form = push<ExchangeHuafeiLayer>();
  form->getPhoneTips()->setString("输入号码不能为空!");
  form->getPhoneInput()->insertText("138a");
  EXPECT_EQ(form->getPhoneInput()->getText(), "138");
  form->getPhoneInput()->insertText(" -x");
  EXPECT_EQ(form->getPhoneInput()->getText(), "138");
  EXPECT_EQ(form->getPhoneTips()->getString(), "");
}

TEST_F(ExchangeFormsTest, ThePhoneCreditChecksInOrder) {
  struct Case {
    std::string number, again, numberTip, againTip;
  };
  const std::vector<Case> cases = {
      {"", "", "输入号码不能为空!", ""},
      {"13800001111", "", "", "两次输入不一致!"},
      {"12800001111", "12800001111", "输入号码格式不对!", ""},
      {"16800001111", "16800001111", "输入号码格式不对!", ""},
      {"1380000111", "1380000111", "输入号码格式不对!", ""},
      {"138000011112", "138000011112", "输入号码格式不对!", ""},
  };
  auto form = push<ExchangeHuafeiLayer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number + "/" + c.again);
    type(*form->getPhoneInput(), c.number);
    type(*form->getConfirmPhoneInput(), c.again);
    tapOn(*form->getConfirmButton());
    EXPECT_EQ(form->getPhoneTips()->getString(), c.numberTip);
    EXPECT_EQ(form->getConfirmPhoneTips()->getString(), c.againTip);
    EXPECT_EQ(dialogIds().size(), 1u) << "the form stays";
  }
  testsupport::screenshot("bag_exchange_huafei_tip");
  EXPECT_EQ(missingArt(*form), std::vector<std::string>{});
  testsupport::pressBackKey();
  frames(0.3);
  EXPECT_EQ(dialogIds().size(), 1u) << "the back key leaves it open";

  type(*form->getPhoneInput(), "13800001111");
  type(*form->getConfirmPhoneInput(), "13800001111");
  tapOn(*form->getConfirmButton(), 0.3);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_EXCHANGE_HUAFEI).empty(); }));
  EXPECT_EQ(getValue(kExchangePhone), "13800001111");
  auto again = push<ExchangeHuafeiLayer>();
  EXPECT_EQ(again->getPhoneInput()->getText(), "13800001111");
  EXPECT_EQ(again->getConfirmPhoneInput()->getText(), "13800001111");
}

TEST_F(ExchangeFormsTest, TheRealGoodsFormTellsTheFirstEmptyField) {
  auto form = push<ExchangeRealLayer>();
  tapOn(*form->getConfirmButton());
  EXPECT_EQ(form->getNameTips()->getString(), "输入真实姓名不能为空!");
  EXPECT_EQ(form->getPhoneTips()->getString(), "");
  EXPECT_EQ(form->getAddressTips()->getString(), "");
  testsupport::screenshot("bag_exchange_real_tip");
  EXPECT_EQ(missingArt(*form), std::vector<std::string>{});

  // A name of spaces passes; the confirmation follows and the values are kept for the next form.
  type(*form->getNameInput(), "  ");
  type(*form->getPhoneInput(), "15900002222");
  type(*form->getAddressInput(), "某路1号");
  tapOn(*form->getConfirmButton(), 0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kExchangeRealConfirm});
  auto again = push<ExchangeRealLayer>();
  EXPECT_EQ(again->getNameInput()->getText(), "  ");
  EXPECT_EQ(again->getPhoneInput()->getText(), "15900002222");
  EXPECT_EQ(again->getAddressInput()->getText(), "某路1号");
}

// Phone, name and address of both forms live in the local data only: sent to the game server, never
// written in a log line, a statistics event or any file in the clear.
TEST_F(ExchangeFormsTest, PersonalDetailsStayInTheLocalDataOnly) {
  const std::string phone = "13912345678", realPhone = "15887654321";
  const std::string name = "Qyzzx Wuvq", address = "Zrqkpl Lane 737";
  server->setAnswer(REQUEST_BAG_EXCHANGE_HUAFEI, {{"code", 200}});
  server->setAnswer(REQUEST_BAG_EXCHANGE_REAL, {{"code", 200}});
  auto statistics = gMgr().getSTManager();
  statistics->startSendEventScheduler();  // the events stay queued where the test reads them
  testsupport::LogCapture platformLines;
  const std::size_t heardBefore = server->received().size();

  auto huafei = push<ExchangeHuafeiLayer>();
  type(*huafei->getPhoneInput(), phone);
  type(*huafei->getConfirmPhoneInput(), phone);
  tapOn(*huafei->getConfirmButton(), 0.3);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_EXCHANGE_HUAFEI).empty(); }));
  frames(1.5);  // the answer's dialog opens; it is put away
  alerts().popAllAlertLayer(false);
  frames(0.1);
  auto real = push<ExchangeRealLayer>();
  type(*real->getNameInput(), name);
  type(*real->getPhoneInput(), realPhone);
  type(*real->getAddressInput(), address);
  tapOn(*real->getConfirmButton(), 0.3);
  std::shared_ptr<NormalAlertLayer> confirm;
  for (const auto& alert : alerts().getAlertArr()) {
    if (alert->getId() == AlertId::kExchangeRealConfirm) confirm = std::dynamic_pointer_cast<NormalAlertLayer>(alert);
  }
  ASSERT_NE(confirm, nullptr) << ::testing::PrintToString(dialogIds());
  tapOn(*confirm->getRightButton(), 0.3);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_EXCHANGE_REAL).empty(); }));
  frames(1.5);  // the answers arrive and the statistics queue their results
  step(0.2f);   // the local data is saved

  EXPECT_EQ(VKData()[kExchangePhone], phone);
  EXPECT_EQ(VKData()[kExchangeRealPhone], realPhone);
  EXPECT_EQ(VKData()[kExchangeRealName], name);
  EXPECT_EQ(VKData()[kExchangeRealAddress], address);
  const pf::Table sent = server->receivedNamed(REQUEST_BAG_EXCHANGE_REAL).back().record;
  EXPECT_NE(sent.dump().find(address), std::string::npos) << "the game server gets them";

  // The parts of the texts a log could show on their own.
  const std::vector<std::string> secrets = {phone, realPhone, "Qyzzx", "Wuvq", "Zrqkpl"};
  auto leaks = [&](const std::string& where, const std::string& text) {
    for (const std::string& secret : secrets) {
      const std::size_t at = text.find(secret);
      // The line that shows it (rfind's npos + 1 is the start of a text without line breaks).
      EXPECT_EQ(at, std::string::npos) << secret << " in " << where << ": "
                                       << (at == std::string::npos ? "" : text.substr(text.rfind('\n', at) + 1, 300));
    }
  };
  leaks("the application log", logText());
  for (const std::string& line : platformLines.lines) leaks("the platform log", line);
  ASSERT_NE(statistics, nullptr);
  for (const STEvent& event : statistics->getAllEvent()) leaks("statistics event " + std::to_string(event.id), event.label);
  // The real-goods result keeps the item and the answer's code in their places.
  std::vector<std::string> results;
  for (const STEvent& event : statistics->getAllEvent()) {
    if (event.id == kLEExchangeRealResult) results.push_back(event.label.substr(event.label.find(';') + 1));
  }
  EXPECT_EQ(results, std::vector<std::string>{"7301;;;;200"});
  const auto& heard = server->received();
  for (std::size_t i = heardBefore; i < heard.size(); ++i) {
    if (heard[i].name != REQUEST_BAG_EXCHANGE_HUAFEI && heard[i].name != REQUEST_BAG_EXCHANGE_REAL) {
      leaks("request " + heard[i].name, heard[i].record.dump());
    }
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    leaks(entry.path().filename().string(), bytes.str());
  }
}

}  // namespace
}  // namespace mj::fixture
