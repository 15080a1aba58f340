// The program's own start-up, ended at the first paint of the welcome window: prints "painted"
// and leaves. The runner times it from process start.
#include "common/application.h"
#include "common/form.h"
#include "exchange/register.h"
#include "shell/MDIForm2.h"
#include "shell/frmmecenaat1.h"
#include "shell/register.h"

#include "firstpaint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zolp::initApplication();
    zolp::registerShellForms();
    zolp::registerExchangeForms();
    FirstPaint probe;
    zolp::Forms::get<frmmecenaat1>().installEventFilter(&probe);
    zolp::Forms::get<MDIForm2>().Show();
    return app.exec();
}
