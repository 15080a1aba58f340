// The baseline: a minimal Qt Widgets program that shows one window with a label and leaves at its
// first paint, as the probe does.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

namespace {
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
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hallo"));
    FirstPaint probe;
    label.installEventFilter(&probe);
    label.resize(400, 300);
    label.show();
    return app.exec();
}
