/*
 * Hands the text to pf::md5Hex, so callers need not include the platform header.
 */
#include "services/utils/Md5.h"

#include "platform/base/Md5.h"

namespace mj {

std::string md5(std::string_view text) { return pf::md5Hex(text); }

}  // namespace mj
