// The baseline for the start-up benchmark (see baselinewindow.h): runs until it is ended.
#include "baselinewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    showBaselineWindow(window);
    return app.exec();
}
