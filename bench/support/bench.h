#pragma once
// What the benchmarks that drive the program in-process share: a click as the child makes it, and
// the main-menu button that opens a window.
#include "common/controls.h"
#include "common/form.h"
#include "shell/frmbasis.h"

#include <QTest>
#include <QWidget>
#include <cstdio>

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

// Shows the main menu, lets it settle and gives its button that opens the named window; nullptr
// (after saying so) when no button opens it.
inline zolp::Button* menuKnopNaar(const QString& venster) {
    auto& menu = zolp::Forms::get<frmbasis>();
    menu.Show();
    QTest::qWait(50);
    zolp::Button* knop = menuKnop(menu, venster);
    if (!knop) std::fprintf(stderr, "no menu button opens %s\n", qPrintable(venster));
    return knop;
}

}  // namespace bench
