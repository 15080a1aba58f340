// The program's own start-up, ended at the first paint of the welcome window: prints "painted"
// and leaves. The runner times it from process start.
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "shell/MDIForm2.h"
#include "shell/frmmecenaat1.h"

#include "firstpaint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zolp::initApplication();
    zolp::registerAllForms();
    FirstPaint probe;
    zolp::Forms::get<frmmecenaat1>().installEventFilter(&probe);
    zolp::Forms::get<MDIForm2>().Show();
    return app.exec();
}
