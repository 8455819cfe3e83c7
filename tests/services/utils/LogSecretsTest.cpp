/*
 * Checks that only the values of secret parameters in an address are masked, by a table of
 * addresses and their logged forms.
 */
#include <gtest/gtest.h>

#include "services/utils/LogSecrets.h"

namespace {

TEST(LogSecrets, AnAddressKeepsEverythingButTheValuesOfItsSecretParameters) {
  struct Case {
    const char* url;
    const char* logged;
  };
  // Names match whole and in either case: Sign is masked, designer is not.
  const Case cases[] = {
      {"http://h:1/pb?sign=0a1b2c", "http://h:1/pb?sign=***"},
      {"http://h:1/pb?a=1&Sign=x&token=t&b=2", "http://h:1/pb?a=1&Sign=***&token=***&b=2"},
      {"http://h:1/pb?sign=x#part", "http://h:1/pb?sign=***#part"},
      {"http://h:1/pb?sign", "http://h:1/pb?sign"},
      {"http://h:1/pb?designer=3&&x=", "http://h:1/pb?designer=3&&x="},
      {"http://h:1/sign=x", "http://h:1/sign=x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mj::redactUrlSecrets(c.url), c.logged) << c.url;
}

}  // namespace
