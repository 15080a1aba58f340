// The baseline: a minimal Qt Widgets program that shows one window with a label and leaves at its
// first paint, as the probe does.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hallo"));
    FirstPaint probe;
    label.installEventFilter(&probe);
    label.resize(400, 300);
    label.show();
    return app.exec();
}
