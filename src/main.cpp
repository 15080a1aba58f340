/*
 * Chooses the platform before QApplication exists, then sets the app up, registers every form,
 * shows MDIForm2 and runs the event loop.
 */
#include "app/vensters.h"
#include "common/application.h"
#include "common/form.h"
#include "shell/MDIForm2.h"

#include <QApplication>

int main(int argc, char** argv) {
    zolp::choosePlatform();
    QApplication app(argc, argv);
    zolp::initApplication();
    zolp::registerAllForms();
    zolp::prepareStart();

    zolp::Forms::get<MDIForm2>().Show();
    const int rc = app.exec();
    // Forms are destroyed only after exec returns, while the QApplication still exists.
    zolp::Forms::destroyAll();
    return rc;
}
