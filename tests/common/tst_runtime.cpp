// The window life cycle: load once, activate on every activation between our own windows (never
// on a switch to another program and back), state kept across hide and show, centring, tab order.
#include "common/controls.h"
#include "common/form.h"
#include "common/units.h"
#include "support/testsupport.h"

#include <QWindow>
#include <QtTest>

using namespace zolp;

namespace {

// A window that counts its events and keeps a caption and a field, like the exercise windows.
class CountingForm : public Form {
    Q_OBJECT
public:
    int loads = 0, activates = 0;
    int field = 0;
    Label* lbl = nullptr;
    Button* first = nullptr;  // disabled: the focus goes past it
    Button* second = nullptr;
    TextBox* box = nullptr;
    int widthTwips = 6000, heightTwips = 4500;
    bool centre = false;

protected:
    void createControls() override {
        lbl = new Label(this, QStringLiteral("lbl"), 120, 120, 2000, 300);
        box = new TextBox(this, QStringLiteral("box"), 120, 600, 2000, 400);
        first = new Button(this, QStringLiteral("first"), 120, 1200, 1200, 600);
        second = new Button(this, QStringLiteral("second"), 1500, 1200, 1200, 600);
        first->setEnabled(false);
        setTabOrder({first, second, box});
        setClientSize(widthTwips, heightTwips);
    }
    void Form_Load() override {
        ++loads;
        if (centre) centreerVenster(*this);
    }
    void Form_Activate() override { ++activates; }
};

class FormA : public CountingForm {
    Q_OBJECT
};
class FormB : public CountingForm {
    Q_OBJECT
};
class BigForm : public CountingForm {
    Q_OBJECT
public:
    BigForm() {
        widthTwips = 16200;
        heightTwips = 12000;
        centre = true;
    }
};

}  // namespace

class tst_runtime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initSuite(); }
    void init() { test::resetWorld(); }
    void cleanup() { test::resetWorld(); }

    void oneInstancePerWindow() {
        FormA& a = Forms::get<FormA>();
        QCOMPARE(&Forms::get<FormA>(), &a);
        QCOMPARE(Forms::byName(QStringLiteral("FormA")), static_cast<Form*>(&a));
        QCOMPARE(Forms::byName(QStringLiteral("frmNietGebouwd")), nullptr);
        QVERIFY(!a.isLoaded());  // named, not yet shown: not loaded
    }

    void loadOnceActivateOnEveryShow() {
        FormA& a = Forms::get<FormA>();
        FormB& b = Forms::get<FormB>();
        a.Show();
        QCOMPARE(a.loads, 1);
        QCOMPARE(a.activates, 1);
        QVERIFY(a.isVisible());

        a.Show();  // already the active window: nothing runs
        QCOMPARE(a.loads, 1);
        QCOMPARE(a.activates, 1);

        b.Show();
        a.Hide();
        QCOMPARE(b.activates, 1);
        a.Show();
        QCOMPARE(a.loads, 1);
        QCOMPARE(a.activates, 2);
    }

    void movingBetweenOurWindowsActivatesLeavingTheProgramDoesNot() {
        FormA& a = Forms::get<FormA>();
        FormB& b = Forms::get<FormB>();
        a.Show();
        b.Show();
        QCOMPARE(a.activates, 1);
        QCOMPARE(b.activates, 1);

        // The child clicks from b into a.
        a.activateWindow();
        QTRY_COMPARE(a.activates, 2);
        QCOMPARE(Forms::active(), static_cast<Form*>(&a));

        // Another program takes the focus, then a gets it back: no activation.
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
        a.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), a.windowHandle());
        QTest::qWait(10);
        QCOMPARE(a.activates, 2);
        QCOMPARE(b.activates, 1);
    }

    void hiddenWindowKeepsItsState() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        a.field = 42;
        a.lbl->setCaption(QStringLiteral("320 - 60"));
        a.second->setVisible(false);
        a.box->setText(QStringLiteral("260"));
        a.Hide();
        QVERIFY(!a.isVisible());
        Forms::get<FormB>().Show();
        a.Show();
        QCOMPARE(a.field, 42);
        QCOMPARE(a.lbl->Caption(), QStringLiteral("320 - 60"));
        QVERIFY(!a.second->isVisibleTo(&a));
        QCOMPARE(a.box->text(), QStringLiteral("260"));
        QCOMPARE(a.loads, 1);
    }

    void firstFocusIsFirstVisibleEnabledOfTheTabOrder() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.second));
        // Tab follows the designed order.
        QTest::keyClick(a.second, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.box));
    }

    void centringUsesTheScreenAndGoesNegative() {
        QCOMPARE(screenWidthTwips(), 15360.0);
        QCOMPARE(screenHeightTwips(), 11520.0);
        BigForm& big = Forms::get<BigForm>();
        big.Show();
        // 16200 x 12000 twips on a 15360 x 11520 screen: (15360 - 16200) / 2 = -420, (11520 - 12000) / 2 = -240.
        QCOMPARE(big.Left(), -420.0);
        QCOMPARE(big.Top(), -240.0);
        QVERIFY(big.frameGeometry().x() < 0);
    }

    void stackingPutsWindowedControlsInFront() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        const QObjectList kids = a.children();
        const auto index = [&](QObject* o) { return kids.indexOf(o); };
        QVERIFY(index(a.lbl) < index(a.box));
        QVERIFY(index(a.box) < index(a.first));
        QVERIFY(index(a.first) < index(a.second));
    }

    void controlsArePlacedInTwips() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        QCOMPARE(test::twipsGeometry(a.second), QRect(1500, 1200, 1200, 600));
        QCOMPARE(a.size(), QSize(400, 300));
        QCOMPARE(colour(0x008AE2EA), QColor(0xEA, 0xE2, 0x8A));
        QCOMPARE(colour(255), QColor(Qt::red));
    }
};

QTEST_MAIN(tst_runtime)
#include "tst_runtime.moc"
