#pragma once
// Ends the process at the first paint of the widget it watches, after printing "painted", so the
// runner can time start-up to that moment.
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            std::printf("painted\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};
