/*
 * Checks how a configured bank page address and a player's id become the page to open, and which
 * host is read from such an address. An address that breaks a rule gives nullopt, not a repaired
 * address.
 */
#include "services/configs/BankCardPageUrl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mj {
namespace {

TEST(BankCardPageUrl, OnlyAPlainHttpsAddressTakesThePlayersIdAsItsParameter) {
  struct Case {
    const char* configured;
    long long uid;
    std::optional<std::string> page;
  };
  // The first three rows fix the joining: "&uid=" after an existing query, otherwise "?uid=", even
  // where there is no path. Then come ids that are not above 0, and addresses that each break a
  // rule: a scheme other than lower-case https, a user part, a port, a fragment, a space, or an
  // empty part in the host.
  const Case cases[] = {
      {"https://card.bank.example/apply?campaign=q1", 100234, "https://card.bank.example/apply?campaign=q1&uid=100234"},
      {"https://card.bank.example/apply", 7, "https://card.bank.example/apply?uid=7"},
      {"https://card.bank.example", 7, "https://card.bank.example?uid=7"},
      {"https://card.bank.example/apply", 0, std::nullopt},
      {"https://card.bank.example/apply", -5, std::nullopt},
      {"", 7, std::nullopt},
      {"http://card.bank.example/apply", 7, std::nullopt},
      {"HTTPS://card.bank.example/apply", 7, std::nullopt},
      {"javascript:alert(1)//https://card.bank.example", 7, std::nullopt},
      {"https://user@evil.example/apply", 7, std::nullopt},
      {"https://card.bank.example@evil.example/", 7, std::nullopt},
      {"https://card.bank.example:8443/apply", 7, std::nullopt},
      {"https://card.bank.example/apply#top", 7, std::nullopt},
      {"https://card.bank.example/a pply", 7, std::nullopt},
      {"https:///apply", 7, std::nullopt},
      {"https://.example/apply", 7, std::nullopt},
      {"https://card..example/apply", 7, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    EXPECT_EQ(BankCardPageUrl::forPlayer(c.configured, c.uid), c.page);
  }
}

TEST(BankCardPageUrl, TheAllowedHostIsTheConfiguredOne) {
  EXPECT_EQ(BankCardPageUrl::allowedHost("https://card.bank.example/apply?x=1"), "card.bank.example");
  // The host runs up to the slash, so a longer name that merely begins with the bank's name is
  // returned whole, as a different host.
  EXPECT_EQ(BankCardPageUrl::allowedHost("https://card.bank.example.evil.example/"), "card.bank.example.evil.example");
  EXPECT_EQ(BankCardPageUrl::allowedHost("https://card.bank.example@evil.example/"), std::nullopt);
  EXPECT_EQ(BankCardPageUrl::allowedHost("http://card.bank.example/"), std::nullopt);
}

}  // namespace
}  // namespace mj
