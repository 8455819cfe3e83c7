#pragma once

namespace mj {

// The picture folders under res/ that bare picture and atlas names are found in (a card back's
// "majiang_public.plist", an icon's "icon_item_default.png"); the start-up puts them first on the
// search paths.
inline constexpr const char* kImageFolders[] = {"res/anims", "res/texture", "res/image", "res/image/icon", "res/equip"};

}  // namespace mj
