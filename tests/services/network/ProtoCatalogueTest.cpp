// The message catalogue and the schema texts must agree: every message the client names exists in
// the set of its channel, with the shape the channels rely on.
#include <gtest/gtest.h>

#include <set>

#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "services/utils/DebugSwitches.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

using mj::ProtoChannel;

namespace {

// Messages sent by wire name rather than by a catalogue constant, with their sets.
struct Literal {
  // The name as it stands in the schema; http selects the set it is looked up in, http_c2s when
  // true and socket_c2s otherwise.
  const char* name;
  bool http;
} const kLiterals[] = {
    {"msg_submit_feedback", true},
    {"bag_get_info", true},
    {"usr_info", true},
    {"oppo_qianyi_get_info", false},
    {"oppo_qianyi_get_award", false},
    {"activity_tcp_oppo_sign_info", false},
    {"activity_tcp_oppo_get_sign_award", false},
    {"shopping_test_pay_goods", false},
    {"package_clear", false},
    {"package_test_zhuanyun", false},
    {"package_test_system_time", false},
    {"test_deal_card", false},
};

class ProtoCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    testsupport::useSourceResources();
    auto loaded = mj::Proto::load();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use proto
    // without checking it.
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    proto = loaded.value();
  }
  void TearDown() override { pf::FileUtils::reset(); }

  // Checks that a message has a response with an integer code. An ASSERT here leaves only this
  // helper, so the caller's loop goes on and one run can report several faulty messages. The name
  // is printed with each failure because the loops share these lines.
  static void expectAnswered(const pf::SprotoSchema& set, const std::string& name) {
    const auto* p = set.findProtocol(name);
    ASSERT_NE(p, nullptr) << name;
    ASSERT_NE(p->response, nullptr) << name << " has no response";
    const auto* code = p->response->findName("code");
    ASSERT_NE(code, nullptr) << name;
    EXPECT_EQ(code->kind, pf::SprotoKind::Integer) << name;
    const auto* sysTime = p->response->findName("sysTime");
    // The time is optional, but where a response carries one it has to be an integer.
    if (sysTime) {
      EXPECT_EQ(sysTime->kind, pf::SprotoKind::Integer) << name;
    }
  }

  std::shared_ptr<const mj::Proto> proto;
};

TEST_F(ProtoCatalogue, EveryCatalogueMessageIsInTheSetOfItsChannel) {
  std::set<std::string> wireNames;
  for (const auto& m : mj::protoCatalogue()) {
    // insert() reports false for a name already in the set, which is how two constants sharing one
    // wire name are found.
    EXPECT_TRUE(wireNames.insert(m.wireName).second) << "wire name used twice: " << m.wireName;
    // The three HTTP channels share one schema set. There is no default branch, so a new channel
    // needs a case of its own for its messages to be checked.
    switch (m.channel) {
      case ProtoChannel::Socket:
        expectAnswered(*proto->socket_c2s, m.wireName);
        break;
      case ProtoChannel::HttpLogin:
      case ProtoChannel::HttpGame:
      case ProtoChannel::HttpResource:
        expectAnswered(*proto->http_c2s, m.wireName);
        break;
      case ProtoChannel::Push:
        // Pushes need only exist in the server's set; no response is asked of them.
        EXPECT_NE(proto->socket_s2c->findProtocol(m.wireName), nullptr) << m.constant;
        break;
    }
  }
  // 234 constants and the hall-count name, and the test payment of developer builds.
  EXPECT_EQ(mj::protoCatalogue().size(), mj::kIsRelease ? 235u : 236u);
  for (const auto& l : kLiterals) expectAnswered(l.http ? *proto->http_c2s : *proto->socket_c2s, l.name);
}

TEST_F(ProtoCatalogue, WireNamesGivenByTheCatalogueAreKept) {
  EXPECT_STREQ(mj::REQUEST_USER_LOGIN, "usr_login");
  EXPECT_STREQ(mj::REQUEST_USER_REGISER, "usr_register");
  EXPECT_STREQ(mj::REQUEST_CONNECT_ENTRY, "usr_auth_token");
  EXPECT_STREQ(mj::REQUEST_BAG_UNISTALL_EQUIP, "backpack_uninstall_equip");
  EXPECT_STREQ(mj::REQUEST_XIAN_LIANG_PACKAGE_TRIGGER, "package_xianliang_trigger");
  EXPECT_STREQ(mj::ON_USER_SYSTEM_INFO, "on_user_system_info");
  // These constants differ only slightly in spelling but stand for different messages, so neither
  // may be replaced by the other. The comparison is of the texts, not the pointers.
  EXPECT_STRNE(mj::REQUEST_PRIVATE_HEART_INFO, mj::REQUSET_PRIVATE_HEART_INFO);
  EXPECT_STRNE(mj::REQUSET_READY, mj::REQUSET_PRIVATE_READY);
}

TEST_F(ProtoCatalogue, TheConnectionMessagesHaveTheirFixedShape) {
  // Each of the four sets needs its own "package" type, with integer type and session fields.
  for (const auto* set : {proto->http_c2s.get(), proto->http_s2c.get(), proto->socket_c2s.get(),
                          proto->socket_s2c.get()}) {
    const auto* header = set->findType("package");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->findName("type")->kind, pf::SprotoKind::Integer);
    EXPECT_EQ(header->findName("session")->kind, pf::SprotoKind::Integer);
  }
  const auto* keepalive = proto->socket_c2s->findProtocol(mj::kKeepaliveMessage);
  ASSERT_NE(keepalive, nullptr);
  // The keepalive is declared without a request body.
  EXPECT_EQ(keepalive->request, nullptr);
  EXPECT_NE(proto->socket_s2c->findProtocol(mj::kHeartbeatMessage), nullptr);
}

// The reverse of the catalogue check: a message added to a schema fails here until the catalogue
// or kLiterals names it.
TEST_F(ProtoCatalogue, NoSchemaMessageIsUnknownToTheClient) {
  // These two names come from their own constants, so they are added by hand.
  std::set<std::string> known = {mj::kKeepaliveMessage, mj::kHeartbeatMessage};
  for (const auto& m : mj::protoCatalogue()) known.insert(m.wireName);
  for (const auto& l : kLiterals) known.insert(l.name);
  for (const auto* set : {proto->http_c2s.get(), proto->socket_c2s.get(), proto->socket_s2c.get()}) {
    for (const auto& p : set->protocols()) EXPECT_TRUE(known.count(p->name)) << p->name;
  }
}

TEST(ProtoLoading, AFaultyTextIsNamedWithItsFileAndLine) {
  // The reader stands in for the files. An empty string is a readable file with no content, so the
  // names not listed here load without an error and only the faulty text is reported.
  auto result = mj::Proto::load([](const std::string& name) -> std::optional<std::string> {
    if (name == "proto/friend_proto.c2s.sproto") return std::string("# first\nfriend_x 1 { request Nope }\n");
    if (name == "proto/types.sproto") return std::string(".package { type 0 : integer  session 1 : integer }\n");
    return std::string();
  });
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "proto/friend_proto.c2s.sproto:2: undefined type 'Nope' in protocol 'friend_x'");
  // nullopt means the file cannot be read, unlike the empty string above.
  auto missing = mj::Proto::load([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_EQ(missing.error(), "cannot read proto/types.sproto");
}

}  // namespace
