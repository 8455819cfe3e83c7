#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The channel privilege sign-in table, one row read from "config/CustomizedSignAwardConfig.json":
// the resource version the client holds (`resVer`), the names of the information and award
// messages, the dialog's text colour (`colorStr`, "#" and six hexadecimal digits), its texts and
// button names, and the award's `items`.
DataTableHolder& CustomizedSignAwardConfig();

}  // namespace mj
