#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

// Date texts are read in the device's zone; the tests fix it to UTC+8 and put the old one back.
class LocalZone {
 public:
  LocalZone() {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  ~LocalZone() {
    if (old_.empty()) unsetenv("TZ");
    else setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

}  // namespace testsupport
