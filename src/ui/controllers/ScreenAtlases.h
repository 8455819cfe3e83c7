#pragma once

namespace mj {

// The atlases every screen's controller loads for its whole life: the kit's views (dialog frames,
// buttons, item frames and marks) draw from them on every screen.
inline constexpr const char* kScreenAtlases[] = {"texture/public.plist", "texture/alert.plist", "texture/button.plist"};

}  // namespace mj
