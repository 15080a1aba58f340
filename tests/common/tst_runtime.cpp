// The window life cycle: load once, activate on every activation between our own windows (never
// on a switch to another program and back), state kept across hide and show, centring, tab order.
#include "common/controls.h"
#include "common/form.h"
#include "common/units.h"
#include "support/testsupport.h"

#include <QBackingStore>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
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
// A window that records where the mouse moved: over its background, or over its button.
class MoveForm : public Form {
    Q_OBJECT
public:
    Button* knop = nullptr;
    Label* lbl = nullptr;
    QStringList moves;

protected:
    void createControls() override {
        setBorder(Border::FixedNoCaption);
        lbl = new Label(this, QStringLiteral("lbl"), 1500, 150, 1500, 600);
        knop = new Button(this, QStringLiteral("knop"), 150, 150, 1200, 600);
        connect(knop, &Button::MouseMove, this, [this](const MouseArgs& m) {
            moves << QStringLiteral("knop %1,%2 %3").arg(m.x).arg(m.y).arg(m.button);
        });
        setClientSize(4500, 3000);
    }
    void Form_MouseMove(const MouseArgs& m) override { moves << QStringLiteral("form %1,%2").arg(m.x).arg(m.y); }
};

// The frame and two child windows inside it.
class Lijst : public MdiFrame {
    Q_OBJECT
public:
    Lijst() {
        auto* area = new QMdiArea(this);
        area->setGeometry(0, 0, 600, 400);
        setArea(area);
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && isActiveWindow())
                if (auto* child = qobject_cast<Form*>(sub->widget())) Forms::setActive(child);
        });
    }

protected:
    void createControls() override { setClientSize(9000, 6000); }
};
class Kind : public CountingForm {
    Q_OBJECT
protected:
    void createControls() override {
        setMdiParent(Forms::get<Lijst>().area());
        setBorder(Border::FixedNoCaption);
        CountingForm::createControls();
    }
};
class KindA : public Kind {
    Q_OBJECT
};
class KindB : public Kind {
    Q_OBJECT
};

// A window that starts maximised, as the frame does.
class MaxForm : public CountingForm {
    Q_OBJECT
protected:
    void createControls() override {
        CountingForm::createControls();
        setStartMaximized(true);
    }
};

class MaxFormB : public MaxForm {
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

// Three buttons in tab order; pressing one logs it and runs what the test gives it, as a step that
// hides its own button does.
class StepForm : public Form {
    Q_OBJECT
public:
    std::array<Button*, 3> knop{};
    QStringList pressed;
    std::function<void(int)> onPress;

protected:
    void createControls() override {
        for (int i = 0; i < 3; ++i) {
            knop[size_t(i)] = new Button(this, QStringLiteral("knop%1").arg(i), 150 + 1500 * i, 150, 1200, 600);
            connect(knop[size_t(i)], &Button::Click, this, [this, i] {
                pressed << knop[size_t(i)]->objectName();
                if (onPress) onPress(i);
            });
        }
        setTabOrder({knop[0], knop[1], knop[2]});
        setClientSize(6000, 3000);
    }
};

// Where the keys go: a control, or the window itself (also when no control of it has the focus).
// A window that centres itself at every activation, as the exercise windows do.
class CentreForm : public CountingForm {
    Q_OBJECT
protected:
    void Form_Activate() override {
        CountingForm::Form_Activate();
        centreerVenster(*this);
    }
};

// A straight black line on a white window.
class LineForm : public Form {
    Q_OBJECT
public:
    Line* line = nullptr;
    int width = 1;
    bool vertical = false;

protected:
    void createControls() override {
        setBackColor(0x00FFFFFF);
        line = vertical ? new Line(this, QStringLiteral("line"), 1500, 300, 1500, 2700, width, 0)
                        : new Line(this, QStringLiteral("line"), 300, 1500, 2700, 1500, width, 0);
        setClientSize(3000, 3000);
    }
};

// Runs a step when an object receives an event of one type: what held at that moment.
class AtEvent : public QObject {
public:
    AtEvent(QObject* watched, QEvent::Type type, std::function<void()> step)
        : watched_(watched), type_(type), step_(std::move(step)) {
        watched_->installEventFilter(this);
    }
    ~AtEvent() override { watched_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) step_();
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
    std::function<void()> step_;
};

QString focusName(const Form& f) {
    QWidget* w = QApplication::focusWidget();
    return !w || w == &f ? QStringLiteral("window") : w->objectName();
}

}  // namespace

class tst_runtime : public QObject {
    Q_OBJECT

    // Along the top edge of the focus mark, 4 pixels in: black and white both, so one of them
    // stands out on any button colour.
    static bool hasFocusMark(Button* b) {
        const QImage shot = b->grab().toImage();
        int white = 0, black = 0;
        for (int x = 8; x < shot.width() - 8; ++x) {
            const QColor c(shot.pixel(x, 4));
            if (c == Qt::white) ++white;
            if (c == Qt::black) ++black;
        }
        return white > 10 && black > 10;
    }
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

    void hideThenShowActivatesAgain() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        a.Hide();
        a.Show();
        QCOMPARE(a.loads, 1);
        QCOMPARE(a.activates, 2);
    }

    void aWindowRefusesACloseFromOutside() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        QVERIFY(!a.close());
        QVERIFY(a.isVisible());
        QCOMPARE(Forms::active(), static_cast<Form*>(&a));
    }

    // A focus report that arrives after the program asked for another window is the answer to an
    // older request: it activates nothing. After the child acts, reports count again.
    void lateFocusReportsOfOlderRequestsDoNotActivate() {
        FormA& a = Forms::get<FormA>();
        FormB& b = Forms::get<FormB>();
        a.Show();
        b.Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), b.windowHandle());
        a.windowHandle()->requestActivate();  // the platform will report a's focus ...
        b.Show();                             // ... but the program asks for b again before that report comes in
        QCoreApplication::processEvents();
        QCOMPARE(a.activates, 1);
        QCOMPARE(Forms::active(), static_cast<Form*>(&b));
        // A key press of the child: from now on a report of a is the child's own doing.
        QTest::keyClick(b.windowHandle(), Qt::Key_Shift);
        a.activateWindow();
        QTRY_COMPARE(a.activates, 2);
    }

    void movingBetweenTheFramesChildWindowsActivatesThem() {
        Lijst& frame = Forms::get<Lijst>();
        frame.Show();
        KindA& a = Forms::get<KindA>();
        KindB& b = Forms::get<KindB>();
        a.Show();
        b.Show();
        QVERIFY(a.isMdiChild() && b.isMdiChild());
        QCOMPARE(a.activates, 1);
        QCOMPARE(b.activates, 1);
        QCOMPARE(Forms::active(), static_cast<Form*>(&b));
        // The child clicks into a.
        frame.area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a.outer()));
        QTRY_COMPARE(a.activates, 2);
        QCOMPARE(Forms::active(), static_cast<Form*>(&a));
        frame.area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b.outer()));
        QTRY_COMPARE(b.activates, 2);
    }

    // A child window shown inside a frame in use brings the frame in front as the active window,
    // with the child's focus, as the Show of a top-level window would. Shown while the frame is out
    // of use, the window in front keeps the keyboard until the frame is back in use; then the frame
    // takes it. The focus report that follows runs no activate handler a second time.
    void aChildWindowTakesTheKeyboardInsideItsFrameInUse_data() {
        QTest::addColumn<bool>("outOfUse");
        QTest::newRow("shown inside the frame in use") << false;
        QTest::newRow("shown while out of use, then back in use") << true;
    }
    void aChildWindowTakesTheKeyboardInsideItsFrameInUse() {
        QFETCH(bool, outOfUse);
        Lijst& frame = Forms::get<Lijst>();
        FormA& front = Forms::get<FormA>();
        KindA& a = Forms::get<KindA>();
        frame.Show();
        front.Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), front.windowHandle());
        if (outOfUse) {
            frame.setEnabled(false);
            a.Show();
            QCoreApplication::processEvents();
            QCOMPARE(QGuiApplication::focusWindow(), front.windowHandle());
            front.Hide();  // as the main menu hides once the closing window is shown
            frame.setEnabled(true);
        } else {
            a.Show();
        }
        QTRY_COMPARE(QGuiApplication::focusWindow(), frame.windowHandle());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.second));
        QCOMPARE(Forms::active(), static_cast<Form*>(&a));
        QCOMPARE(a.activates, 1);
    }

    // A window manager left to choose the next window itself once the window with the keyboard has
    // gone may choose none, and then refuse the program's request for the next one. So when the
    // window with the keyboard hides, the top-level window that holds the program's active window
    // has already been asked to take the keyboard (and may take it), wherever that active window
    // lies; also inside the frame out of use, as the closing window does after STOP.
    void theKeyboardPassesOnBeforeTheWindowWithItHides_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("a top-level window") << "top-level";
        QTest::newRow("a child window inside the frame in use") << "inside";
        QTest::newRow("a child window inside the frame out of use") << "inside, out of use";
    }
    void theKeyboardPassesOnBeforeTheWindowWithItHides() {
        QFETCH(QString, next);
        Lijst& frame = Forms::get<Lijst>();
        FormA& front = Forms::get<FormA>();
        frame.Show();
        front.Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), front.windowHandle());

        CountingForm& shown =
            next == QLatin1String("top-level") ? static_cast<CountingForm&>(Forms::get<FormB>()) : Forms::get<KindA>();
        const bool outOfUse = next.endsWith(QLatin1String("out of use"));
        if (outOfUse) frame.setEnabled(false);
        shown.Show();
        QWindow* target = shown.window()->windowHandle();

        bool asked = false, accepts = false;
        AtEvent atHide(&front, QEvent::Hide, [&] {
            asked = QGuiApplication::focusWindow() == target || Forms::awaitsActivation(shown.window());
            accepts = !(target->flags() & Qt::WindowDoesNotAcceptFocus);
        });
        front.Hide();
        QVERIFY2(asked, "the window that holds the active window was not asked to take the keyboard in time");
        QVERIFY2(accepts, "the window that holds the active window refuses the keyboard");
        if (outOfUse) frame.setEnabled(true);  // as STOP brings the frame back into use

        QTRY_COMPARE(QGuiApplication::focusWindow(), target);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(shown.second));
        QCOMPARE(Forms::active(), static_cast<Form*>(&shown));
        QCOMPARE(shown.activates, 1);
    }

    // The frame out of use takes no keyboard while the child works in a window in front of it; it
    // takes it again as soon as the program's active window lies inside it, in use or not.
    void theFrameOutOfUseTakesTheKeyboardOnlyForAWindowInside() {
        Lijst& frame = Forms::get<Lijst>();
        FormA& front = Forms::get<FormA>();
        KindA& inside = Forms::get<KindA>();
        frame.Show();
        const auto accepts = [&] { return !(frame.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus); };
        QVERIFY(accepts());
        front.Show();
        frame.setEnabled(false);
        QVERIFY(!accepts());
        inside.Show();
        QVERIFY(accepts());
        front.Show();
        QVERIFY(!accepts());
        inside.Show();
        frame.setEnabled(true);
        QVERIFY(accepts());
        inside.Hide();
        front.Show();
        frame.setEnabled(false);
        QVERIFY(!accepts());
    }

    void mouseMovesReachTheButtonOrTheBackground() {
        MoveForm& f = Forms::get<MoveForm>();
        f.Show();
        QWindow* w = f.windowHandle();
        // Inside the border of one pixel: client point (x, y) lies at window pixel (x + 1, y + 1).
        QTest::mouseMove(w, QPoint(1 + 20, 1 + 20));    // over the button: 10 pixels into it
        QTest::mouseMove(w, QPoint(1 + 200, 1 + 100));  // over the background
        QTest::mouseMove(w, QPoint(1 + 110, 1 + 20));   // over the label: neither
        QCOMPARE(f.moves, (QStringList{"knop 150,150 0", "form 3000,1500"}));
    }

    // A disabled text box keeps its designed colours: the checked answer stays legible.
    void disabledTextBoxKeepsItsColours() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        a.box->setFont(QFont(QStringLiteral("Liberation Sans"), 20, QFont::Bold));
        a.box->setBackColor(0x0000FF00);
        a.box->setText(QStringLiteral("350"));
        a.box->setEnabled(false);
        const QImage shot = a.box->grab().toImage();
        int dark = 0;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (QColor(shot.pixel(x, y)).lightness() < 40) ++dark;
        QVERIFY2(dark > 20, "the digits are drawn in the window text colour, not greyed");
        QCOMPARE(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)), QColor(0, 255, 0));
    }

    // A key held down fills an answer box up to its limit and no further.
    void aKeyHeldDownStopsAtTheBoxLimit() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        a.box->setFocus();
        QTest::keyClicks(a.box, QString(500, QLatin1Char('7')));
        QCOMPARE(a.box->text(), QString(TextBox::MaxLength, QLatin1Char('7')));
    }

    // The focus mark shows on a dark button as on a light one.
    void focusMarkShowsOnEveryButtonColour_data() {
        QTest::addColumn<quint32>("kleur");
        QTest::newRow("dark red STOP") << quint32(0x00000080);
        QTest::newRow("white") << quint32(0x00FFFFFF);
        QTest::newRow("purple start") << quint32(0x00C000C0);
    }
    void focusMarkShowsOnEveryButtonColour() {
        QFETCH(quint32, kleur);
        FormA& a = Forms::get<FormA>();
        a.Show();
        a.second->setBackColor(kleur);
        a.second->setFocus();
        QTRY_VERIFY(a.second->hasFocus());
        QVERIFY(hasFocusMark(a.second));
    }

    // A window the program has just asked to activate is drawn with the mark on its focus button
    // before the platform confirms, so its first frame is already the final one. Once another of
    // our windows is the active one, the mark goes.
    void focusMarkIsInTheFirstFrameOfAWindowBeingActivated() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        QVERIFY(!a.second->hasFocus());  // the platform has not answered yet
        QVERIFY(hasFocusMark(a.second));
        QTRY_VERIFY(a.second->hasFocus());
        QVERIFY(hasFocusMark(a.second));

        FormB& b = Forms::get<FormB>();
        b.Show();
        QTRY_VERIFY(b.second->hasFocus());
        QVERIFY(!a.second->hasFocus());
        QVERIFY(!hasFocusMark(a.second));
        QVERIFY(hasFocusMark(b.second));
    }

    // A window that starts maximised shows a whole first frame at its final size, also when it
    // changes before it is drawn, and shows again after a hide. (On X11 its buffer is made ahead and
    // touched by another thread while the window is placed, and whatever comes first waits for that
    // thread; tst_start starts the program there.)
    void theFirstFrameIsWholeWhenTheWindowChangesBeforeItIsDrawn() {
        MaxForm& a = Forms::get<MaxForm>();
        a.Show();
        a.resize(a.width() + 40, a.height() + 30);
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTRY_COMPARE(a.backingStore()->size(), a.size());
        a.repaint();
        // The offscreen platform grabs a window from its buffer.
        const QImage onScreen = a.screen()->grabWindow(a.winId()).toImage();
        QImage drawn(a.size(), onScreen.format());
        a.render(&drawn);
        QCOMPARE(onScreen.size(), a.size());
        QCOMPARE(onScreen, drawn);

        MaxFormB& b = Forms::get<MaxFormB>();
        b.Show();
        b.Hide();
        QVERIFY(!b.isVisible());
        b.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
    }

    // A button that hides or disables itself (or others) while it has the focus gives the focus on
    // along the tab order, or to the window when no control can take it; keys then press only a
    // button the child can see.
    void aControlThatLosesTheFocusGivesItOn_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("gone");  // the buttons the press hides (or disables)
        QTest::addColumn<bool>("disable");
        QTest::addColumn<QString>("focus");
        QTest::newRow("hides itself: the next") << 0 << "0" << false << "knop1";
        QTest::newRow("hides itself and the next") << 0 << "01" << false << "knop2";
        QTest::newRow("the last: round to the first") << 2 << "2" << false << "knop0";
        QTest::newRow("none left: the window") << 0 << "012" << false << "window";
        QTest::newRow("disables itself: the next") << 1 << "1" << true << "knop2";
        QTest::newRow("none left enabled: the window") << 0 << "012" << true << "window";
    }
    void aControlThatLosesTheFocusGivesItOn() {
        QFETCH(int, pressed);
        QFETCH(QString, gone);
        QFETCH(bool, disable);
        QFETCH(QString, focus);
        StepForm& f = Forms::get<StepForm>();
        f.Show();
        QTRY_VERIFY(f.isActiveWindow());
        f.onPress = [&](int) {
            for (const QChar c : gone) {
                Button* b = f.knop[size_t(c.digitValue())];
                if (disable) b->setEnabled(false);
                else b->hide();
            }
        };
        f.knop[size_t(pressed)]->setFocus();
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QCOMPARE(f.pressed, QStringList{f.knop[size_t(pressed)]->objectName()});
        QCOMPARE(focusName(f), focus);

        f.onPress = nullptr;
        f.pressed.clear();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(f.windowHandle(), key);
        const QStringList expected =
            focus == QLatin1String("window") ? QStringList{} : QStringList{focus, focus, focus};
        QCOMPARE(f.pressed, expected);

        // Buttons shown again do not take the focus by themselves; Tab goes on from where it is.
        if (focus == QLatin1String("window")) {
            for (Button* b : f.knop) {
                b->show();
                b->setEnabled(true);
            }
            QTest::keyClick(f.windowHandle(), Qt::Key_Space);
            QCOMPARE(f.pressed, QStringList{});
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
            QCOMPARE(focusName(f), QStringLiteral("knop0"));
        }
    }

    // Even a key handed straight to it does nothing to a hidden or disabled button.
    void aHiddenOrDisabledButtonNeverActsOnAKey() {
        StepForm& f = Forms::get<StepForm>();
        f.Show();
        f.knop[0]->hide();
        f.knop[1]->setEnabled(false);
        for (Button* b : {f.knop[0], f.knop[1]})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) QTest::keyClick(b, key);
        QCOMPARE(f.pressed, QStringList{});
        QTest::keyClick(f.knop[2], Qt::Key_Space);
        QCOMPARE(f.pressed, QStringList{QStringLiteral("knop2")});
    }

    // A window that hides as a whole keeps its focus for the next visit; a focus control that the
    // window hid meanwhile gives it on when the window is shown again.
    void theFocusAcrossHideAndShow() {
        StepForm& f = Forms::get<StepForm>();
        f.Show();
        f.knop[1]->setFocus();
        QTRY_COMPARE(focusName(f), QStringLiteral("knop1"));
        f.Hide();
        QCOMPARE(f.focusWidget(), f.knop[1]);
        f.Show();
        QCOMPARE(f.focusWidget(), f.knop[1]);

        f.Hide();
        f.knop[1]->hide();
        QCOMPARE(f.focusWidget(), f.knop[1]);
        f.Show();
        QCOMPARE(f.focusWidget(), f.knop[2]);
    }

    // A straight line is drawn as whole rows (or columns) of its colour, as many as its width,
    // around the row it is designed on: no half-tone rows beside it.
    void aStraightLineCoversWholePixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("first");  // the first pixel row (column) it covers; designed on 100
        for (const bool vertical : {false, true}) {
            const char* way = vertical ? "vertical" : "horizontal";
            QTest::addRow("%s, 1 pixel", way) << 1 << vertical << 100;
            QTest::addRow("%s, 2 pixels", way) << 2 << vertical << 99;
            QTest::addRow("%s, 3 pixels (the wire)", way) << 3 << vertical << 99;
            QTest::addRow("%s, 5 pixels (an arrow)", way) << 5 << vertical << 98;
        }
    }
    void aStraightLineCoversWholePixels() {
        QFETCH(int, width);
        QFETCH(bool, vertical);
        QFETCH(int, first);
        LineForm& f = Forms::get<LineForm>();
        f.width = width;
        f.vertical = vertical;
        f.Show();
        const QImage shot = f.grab().toImage();
        QStringList across;  // the pixels across the middle of the line that are not white
        for (int i = 90; i <= 110; ++i) {
            const QRgb c = vertical ? shot.pixel(i, 100) : shot.pixel(100, i);
            if (c != qRgb(255, 255, 255)) across << QStringLiteral("%1:%2").arg(i).arg(qGray(c));
        }
        QStringList expected;
        for (int i = first; i < first + width; ++i) expected << QStringLiteral("%1:0").arg(i);
        QCOMPARE(across, expected);
    }

    // A window out of use (as the frame is behind the exercises) asks the window manager not to
    // give it the keyboard. Where one gives it all the same, as a click on it can, the activation
    // goes straight back to the window the child works in, with its focus, and no activate handler
    // runs again.
    void aWindowOutOfUseGivesTheActivationBack() {
        FormB& frame = Forms::get<FormB>();
        FormA& a = Forms::get<FormA>();
        frame.Show();
        a.Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), a.windowHandle());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.second));
        frame.setEnabled(false);
        QVERIFY(frame.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);

        QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
        frame.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);  // a window manager paying no heed
        frame.windowHandle()->requestActivate();
        QTRY_VERIFY(focus.size() >= 2);
        QCOMPARE(focus.at(0).at(0).value<QWindow*>(), frame.windowHandle());
        QTRY_COMPARE(QGuiApplication::focusWindow(), a.windowHandle());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a.second));
        QCOMPARE(Forms::active(), static_cast<Form*>(&a));
        QCOMPARE(a.activates, 1);
        QCOMPARE(frame.activates, 1);

        frame.setEnabled(true);
        QVERIFY(!(frame.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus));
    }

    // A window is placed by its outer frame, with the frame the window manager puts around the
    // program's windows, also while Qt knows no frame for it (as after a hide, until the window
    // manager has framed it again): centred, moved away, hidden and shown, it is centred again with
    // its client area inside the frame, not a title bar higher.
    void aFramedWindowIsPlacedByItsOuterFrame() {
        Form::rememberFrame(QMargins(1, 20, 1, 1));
        CentreForm& a = Forms::get<CentreForm>();
        const auto centred = [&a] {
            QCOMPARE(a.Width(), twips(400 + 2));
            QCOMPARE(a.Height(), twips(300 + 21));
            QCOMPARE(a.Left(), (15360.0 - twips(402)) / 2);
            QCOMPARE(a.Top(), double(float((11520.0 - twips(321)) / 2)));
            QCOMPARE(a.geometry().topLeft(), QPoint(px(a.Left()) + 1, px(a.Top()) + 20));
        };
        a.Show();
        centred();
        a.move(30, 40);  // the child drags it away by its title bar
        QVERIFY(a.Left() < 1000);
        a.Hide();
        a.Show();
        centred();
    }

    void controlsArePlacedInTwips() {
        FormA& a = Forms::get<FormA>();
        a.Show();
        QCOMPARE(test::twipsGeometry(a.second), QRect(1500, 1200, 1200, 600));
        // A place set in twips reads back exactly as set and is drawn at the nearest pixel.
        a.lbl->Move(127.5, 20, 1007, 300);
        QCOMPARE(a.lbl->Left(), 127.5);
        QCOMPARE(a.lbl->Width(), 1007.0);
        QCOMPARE(a.lbl->geometry(), QRect(9, 1, 67, 20));
        for (int i = 0; i < 3; ++i) a.lbl->setTop(a.lbl->Top() + 20);
        QCOMPARE(a.lbl->Top(), 80.0);
        QCOMPARE(a.lbl->y(), 5);
        QCOMPARE(a.size(), QSize(400, 300));
        QCOMPARE(colour(0x008AE2EA), QColor(0xEA, 0xE2, 0x8A));
        QCOMPARE(colour(255), QColor(Qt::red));
    }
};

QTEST_MAIN(tst_runtime)
#include "tst_runtime.moc"
