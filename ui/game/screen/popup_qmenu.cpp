/*
 * Turns a list of popup entries into the items of a QMenu. The menu first gets its look, then the
 * entries are added in list order, and an entry with a nested list makes a submenu filled by a
 * recursive call.
 */
#include "ui/game/screen/popup_qmenu.h"

#include "ui/toolkit/dialog_look.h"

#include <QActionGroup>
#include <QMenu>

namespace vexley {

namespace {

QString shortcutText(int value) {
    if (value >= shortcut::F1 && value < shortcut::F1 + 12) {
        // F1 + 4 gives "F5".
        return QStringLiteral("F%1").arg(value - shortcut::F1 + 1);
    }
    if (value == shortcut::ControlM) {
        return QStringLiteral("Ctrl+M");
    }
    return {};
}

void addEntries(QMenu& menu, const std::vector<PopupEntry>& entries) {
    // The radio items of a submenu form one group: one bullet, not ticks.
    QActionGroup* group = nullptr;
    for (const PopupEntry& entry : entries) {
        if (entry.item == PopupItem::Separator) {
            menu.addSeparator();
            continue;
        }
        // A nested list decides the case: the entry's item, shortcut and check state are not used.
        if (!entry.submenu.empty()) {
            QMenu* sub = menu.addMenu(entry.caption);
            sub->setEnabled(entry.enabled);
            addEntries(*sub, entry.submenu);
            continue;
        }
        QString caption = entry.caption;
        const QString keys = shortcutText(entry.shortcut);
        if (!keys.isEmpty()) {
            // Qt menus show the text after a tab in the shortcut column; this binds no key.
            caption += QLatin1Char('\t') + keys;
        }
        QAction* action = menu.addAction(caption);
        action->setData(static_cast<int>(entry.item));
        action->setEnabled(entry.enabled);
        if (entry.checkable || entry.checked || entry.radio) {
            action->setCheckable(true);
            action->setChecked(entry.checked);
        }
        if (entry.radio) {
            // Made at the first radio entry and owned by the menu. A separator does not start a
            // new group.
            if (group == nullptr) {
                group = new QActionGroup(&menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            }
            group->addAction(action);
        }
    }
}

} // namespace

void fillPopupMenu(QMenu& menu, const std::vector<PopupEntry>& entries) {
    applyGameMenuLook(menu);
    addEntries(menu, entries);
}

} // namespace vexley
