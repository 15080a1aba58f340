#include "MDIForm2.h"

#include "common/pictures.h"
#include "common/services.h"
#include "common/units.h"
#include "frmbasis.h"
#include "frmmecenaat1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWindow>

using namespace zolp;

MDIForm2::MDIForm2() {
    // The client area exists from the start, so child windows can name it before the frame loads.
    auto* area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("mdiArea"));
    area->setBackground(colour(0x008AE2EA));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setArea(area);
    // A child window that the child clicks into while the frame is the active window activates.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && isActiveWindow())
            if (auto* child = qobject_cast<Form*>(sub->widget())) Forms::setActive(child);
    });
}

void MDIForm2::createControls() {
    setCaption(QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
    iconAfterFirstPaint(this);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    aftrek = menuBar->addMenu(QStringLiteral("OPENEN "));
    aftrek->setObjectName(QStringLiteral("aftrek"));
    aftrek2 = aftrek->addAction(QStringLiteral("&Basis"));
    aftrek2->setObjectName(QStringLiteral("aftrek2"));
    aftrek2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    aftrek2->setShortcutContext(Qt::WindowShortcut);
    connect(aftrek2, &QAction::triggered, this, &MDIForm2::aftrek2_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(area());

    setClientSize(9930, 6825);
    setStartMaximized(true);
    setMinimizable(true);
}

void MDIForm2::Form_Load() { Forms::get<frmmecenaat1>().Show(); }

void MDIForm2::setInUse(bool inUse) {
    inUse_ = inUse;
    // Disabling the whole frame blocks the mouse and keyboard for it and its child windows, and
    // with it the menu and its shortcut.
    setEnabled(inUse);
    aftrek2->setEnabled(inUse);
    // Out of use, the frame stays below the program's other windows: a click on it must not bring
    // it in front of the window the child works in. The window manager keeps a window "below" under
    // the others; the flag goes to the platform window directly, as changing the widget's flags
    // would hide and show the frame again.
    if (QWindow* w = windowHandle()) w->setFlag(Qt::WindowStaysOnBottomHint, !inUse);
}

void MDIForm2::aftrek2_Click() {
    if (!inUse_) return;
    naarHetMenu();
}

void MDIForm2::closeEvent(QCloseEvent* e) {
    // Closing the frame from its title bar ends the program, as the closing window would.
    e->accept();
    programEnd::request();
}

void zolp::naarHetMenu() {
    Forms::get<frmmecenaat1>().Hide();
    Forms::get<frmbasis>().Show();
    Forms::get<MDIForm2>().setInUse(false);
}

namespace {
const QString icoon = QStringLiteral("common/oudeman");
const QSize icoonSize(32, 32);
constexpr qreal icoonRatio = 2.0;  // 64 x 64 pixels, sharp where the window system shows it large

// Runs a job once the window's first frame has been painted (and so goes to the screen next).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> job)
        : QObject(window), window_(window), job_(std::move(job)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QMetaObject::invokeMethod(window_, std::move(job_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> job_;
};
}  // namespace

void zolp::iconAfterFirstPaint(QWidget* window) {
    new AfterFirstPaint(window,
                        [window] { window->setWindowIcon(QIcon(pictures::get(icoon, icoonSize, icoonRatio))); });
}

void zolp::prepareStart() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    // The fonts, beside the main thread: the frame's menu bar needs its font before anything is
    // drawn. Measuring a text reads fontconfig's configuration, fills the font database and finds
    // the font's fallbacks, which all threads share. The main thread will soon wait for this (the
    // font database has one lock for all threads), so it runs at normal priority, on a thread the
    // main thread starts now (a thread has the priority of the one that starts it). The font goes
    // over as a description: a QFont is not to be shared between threads.
    const QString menuFont = QApplication::font("QMenuBar").toString();
    QThreadPool::globalInstance()->start([menuFont] {
        QFont f;
        f.fromString(menuFont);
        QFontMetrics(f).horizontalAdvance(QStringLiteral("OPENEN "));
    });
    // The pictures meanwhile, at idle priority when the machine has processors to spare: the main
    // thread, the X connection's reader and the X server go first wherever the system runs them. A
    // woken thread that lands on a processor where a normal thread is drawing pictures can otherwise
    // wait out that thread's time slice, a few milliseconds, for every answer of the X server the
    // frame waits for before it is shown.
    if (pictures::processorsToSpare()) pictures::runWorkerAtIdlePriority();
    // The welcome window's pictures need no font. The texts and the button follow; the button's
    // drawing takes the shield made here, which is kept for the button's later paints.
    pictures::prepare(frmmecenaat1::picturesToPrepare(dpr));
    Forms::get<frmmecenaat1>().prepareFirstFrame(dpr);
    pictures::prepare(QList<pictures::Wanted>{{icoon, icoonSize, icoonRatio}});
    // The main menu's pictures wait for the first frame: until then the worker would only compete
    // with the start for the processor.
    new AfterFirstPaint(&Forms::get<MDIForm2>(), [dpr] { pictures::prepare(frmbasis::picturesToPrepare(dpr)); });
}
