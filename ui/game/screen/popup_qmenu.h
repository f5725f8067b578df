#pragma once

// The game screen's right-button menu built from its model, in the dialogs'
// look: captions with their shortcut keys, enabled and checked states,
// submenus, and each group of radio items as one exclusive group drawn with
// bullets. Every action carries its PopupItem as its data.

#include "ui/game/round/popup_menu.h"

#include <vector>

class QMenu;

namespace vexley {

void fillPopupMenu(QMenu& menu, const std::vector<PopupEntry>& entries);

} // namespace vexley
