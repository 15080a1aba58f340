#pragma once
// The baseline of the start-up benchmark: the least a Qt Widgets program with the frame's shape
// shows, a maximised window with a menu bar. It pays what every such program pays (connecting to the
// X server, the platform theme's D-Bus look-ups, the font database and the image plugins for the
// menu bar) and nothing of ours.
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

inline void showBaselineWindow(QWidget& window) {
    window.setWindowTitle(QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("OPENEN "))->addAction(QStringLiteral("&Basis"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addStretch();
    // As the frame does: a window with nothing in it would have no width to map with.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
}
