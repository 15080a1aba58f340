// Every window the main menu and the drill choosers name is there and is a window of that name, but
// for those this build does not have yet; and none of those is secretly there already.
#include "app/vensters.h"
#include "shell/frmSplash.h"
#include "shell/frmbasis.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace zolp;

class tst_vensters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        test::initSuite();
        registerAllForms();
    }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void everyTargetOfTheMenusResolves() {
        QStringList targets;
        for (const frmbasis::MenuButton& m : frmbasis::menuButtons) targets << QString::fromLatin1(m.target);
        for (const frmSplash::Targets& t : {frmSplash1::targetTable, frmSplash2::targetTable, frmSplash3::targetTable})
            targets << QString::fromLatin1(t.plus) << QString::fromLatin1(t.min);
        QCOMPARE(targets.size(), 27);
        const QStringList later = windowsNotBuiltYet();
        for (const QString& name : std::as_const(targets)) {
            if (later.contains(name)) {
                QVERIFY2(!Forms::exists(name), qPrintable(name + " is built: take it off the list of windows to come"));
                continue;
            }
            QVERIFY2(Forms::exists(name), qPrintable(name + " is not registered"));
            Form* f = Forms::byName(name);
            QVERIFY(f);
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), name);
        }
        for (const QString& name : later) QVERIFY2(targets.contains(name), qPrintable(name + " is named by no menu"));
    }
};

QTEST_MAIN(tst_vensters)
#include "tst_vensters.moc"
