// Opens one named window as the program would show it and saves a PNG of it.
//
//   zolp_screenshot <window> <out.png> [delay-ms]
//
// Under Xvfb (QT_QPA_PLATFORM=xcb) the whole screen is saved, frame included; under the offscreen
// platform only the window itself. The frame and the welcome window come up as at start-up; any
// other window is shown on its own, as the main menu would open it.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "shell/MDIForm2.h"
#include "shell/frmbasis.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window> <out.png> [delay-ms]\nwindows:", argv[0]);
        zolp::registerAllForms();
        for (const QString& n : zolp::Forms::names()) std::fprintf(stderr, " %s", qPrintable(n));
        std::fprintf(stderr, "\n");
        return 2;
    }
    zolp::initApplication();
    zolp::registerAllForms();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int delay = argc > 3 ? std::atoi(argv[3]) : 800;

    zolp::Form* form = zolp::Forms::byName(name);
    if (!form) {
        std::fprintf(stderr, "no window named %s\n", argv[1]);
        return 2;
    }
    zolp::Forms::get<MDIForm2>().Show();
    if (name == QLatin1String("frminfo")) {
        // As the program opens it: the main menu's STOP, which also brings the frame back into use.
        zolp::naarHetMenu();
        zolp::Forms::get<frmbasis>().cmdeinde_Click();
    } else if (name != QLatin1String("MDIForm2") && name != QLatin1String("frmmecenaat1")) {
        zolp::naarHetMenu();
        form->Show();
        if (name != QLatin1String("frmbasis")) zolp::Forms::get<frmbasis>().Hide();
    }
    int rc = 1;
    QTimer::singleShot(delay, [&] {
        QPixmap shot = QGuiApplication::platformName() == QLatin1String("xcb")
                           ? QGuiApplication::primaryScreen()->grabWindow(0)
                           : form->outer()->grab();
        rc = shot.save(out) ? 0 : 1;
        std::printf("%s: %dx%d\n", qPrintable(out), shot.width(), shot.height());
        QApplication::exit(rc);
    });
    app.exec();
    zolp::Forms::destroyAll();
    return rc;
}
