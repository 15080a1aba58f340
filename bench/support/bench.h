#pragma once
// What the benchmarks that drive the program in-process share: a click as the child makes it, and
// the main-menu button that opens a window.
#include "common/controls.h"
#include "shell/frmbasis.h"

#include <QTest>
#include <QWidget>

namespace bench {

// A press and release in the middle of the control, through its window.
inline void klik(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->window()->mapFromGlobal(w->mapToGlobal(w->rect().center())));
}

// The main menu's button that opens the named window, or nullptr.
inline zolp::Button* menuKnop(frmbasis& menu, const QString& venster) {
    for (const frmbasis::MenuButton& m : frmbasis::menuButtons)
        if (venster == QLatin1String(m.target)) return menu.findChild<zolp::Button*>(QString::fromLatin1(m.name));
    return nullptr;
}

}  // namespace bench
