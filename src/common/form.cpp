#include "form.h"

#include "controls.h"
#include "dragengine.h"
#include "pictures.h"
#include "units.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <future>

namespace zolp {

// ---------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Moves over the background raise Form_MouseMove; moves over controls reach them first.
    setMouseTracking(true);
}

Form::~Form() {
    Forms::forgetActive(this);
    DragEngine::instance().cancelFor(this);
}

namespace {
// The one-pixel border of a window without a title bar, in front of its controls: a control as
// large as the window (the welcome window's frame) must not cover it.
class Rand : public QWidget {
public:
    explicit Rand(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("windowBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
}  // namespace

void Form::build() {
    if (built_) return;
    built_ = true;
    createControls();
    fixStacking();
}

namespace {
template <class Look>
pictures::Drawing drawingOf(const Look& look, qreal dpr) {
    return {look.key(), look.size, dpr, [look, dpr](QPainter& p) { look.paintOnAnyThread(p, dpr); }};
}
}  // namespace

void Form::prepareFirstFrame(qreal dpr) {
    build();
    QList<pictures::Drawing> drawings;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisibleTo(this)) continue;
        if (auto* l = qobject_cast<Label*>(w); l && !l->isTransparent()) drawings.append(drawingOf(l->look(), dpr));
        else if (auto* b = qobject_cast<Button*>(w)) drawings.append(drawingOf(b->look(), dpr));
    }
    pictures::prepareDrawings(drawings);
}

void Form::load() {
    build();
    if (borderPixels()) {
        auto* rand = new Rand(this);
        rand->show();
        rand->raise();
    }
    if (mdiArea_) {
        sub_ = new QMdiSubWindow(nullptr,
                                 border_ == Border::Sizable ? Qt::SubWindow : Qt::SubWindow | Qt::FramelessWindowHint);
        sub_->setWidget(this);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setObjectName(objectName() + QStringLiteral("_window"));
        sub_->resize(sub_->sizeHint().expandedTo(size()));
        mdiArea_->addSubWindow(sub_);
        // Closing a child window from outside would strand the child: the frame has no other way on.
        sub_->setSystemMenu(nullptr);
    } else {
        // No minimise button but on a window that may be minimised (the frame): on a desktop without
        // a task bar nothing would bring a minimised exercise back.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint;
        if (minimizable_) flags |= Qt::WindowMinimizeButtonHint;
        switch (border_) {
        case Border::Sizable: flags |= Qt::WindowMaximizeButtonHint; break;
        case Border::Fixed: flags |= Qt::MSWindowsFixedSizeDialogHint; break;
        case Border::FixedNoCaption:
        case Border::None: flags = Qt::Window | Qt::FramelessWindowHint; break;
        }
        setWindowFlags(flags);
        if (border_ != Border::Sizable) setFixedSize(size());
    }
    loaded_ = true;
    Form_Load();
}

void Form::fixStacking() {
    // Labels, pictures, shapes and lines lie below buttons, text boxes and frames; within each
    // layer the creation order (back to front) holds.
    std::function<void(QWidget*)> fix = [&](QWidget* container) {
        const QObjectList kids = container->children();
        for (QObject* o : kids) {
            auto* w = qobject_cast<QWidget*>(o);
            const Control* c = w ? asControl(w) : nullptr;
            if (!c) continue;
            if (c->isWindowed()) w->raise();
            fix(w);
        }
    };
    fix(this);
}

namespace {
// A top-level window's first paint goes into a fresh buffer as large as the window, and every page
// of it is new to the process: for a maximised window some 3 ms of page faults before the first
// frame. So a window that starts maximised is made, and its buffer with it, just before it is
// shown, and another thread touches the buffer's pages while the window manager places the window.
// (For the smaller windows the gain was not to be told from the noise, so they stay as Qt makes
// them.) The window waits for that thread before anything can write the buffer or let it go: its
// first expose, update, paint, hide or close, or a resize from the window system. The widget's own
// resize notice, which Qt sends while showing the window and before mapping it, is not waited for:
// nothing paints into the buffer before the window is exposed, and waiting there would put the
// page touching back in front of the map.
class BackingStoreWarmer : public QObject {
public:
    BackingStoreWarmer(QWidget* window, std::future<void> touched)
        : QObject(window), window_(window), handle_(window->windowHandle()), touched_(std::move(touched)) {
        window->installEventFilter(this);
        handle_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Resize:
            if (watched == handle_) finish();
            break;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
        case QEvent::Paint:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::PlatformSurface:
        case QEvent::WinIdChange: finish(); break;
        default: break;
        }
        return false;
    }

private:
    void finish() {
        if (!touched_.valid()) return;
        touched_.wait();
        touched_ = {};
        window_->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    std::future<void> touched_;
};

void warmBackingStore(QWidget* window) {
    // Only the X11 platform's buffer is an image in the program's own memory once resized, so only
    // there is it known what the pages are; on X11 the frame is completely drawn 3 ms sooner. Other
    // platforms make their buffers when they first paint, and what they hand out before is not to
    // be touched.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    window->winId();
    QBackingStore* store = window->backingStore();
    if (!store || !window->windowHandle()) return;
    store->resize(window->size());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (!image || image->isNull()) return;
    uchar* bits = image->bits();
    const qsizetype bytes = image->sizeInBytes();
    new BackingStoreWarmer(window, std::async(std::launch::async, [bits, bytes] {
                               // One write per page, of the byte that is there: the pixels stay as
                               // they are.
                               for (qsizetype i = 0; i < bytes; i += 4096) {
                                   volatile uchar* b = bits + i;
                                   *b = *b;
                               }
                           }));
}
}  // namespace

bool Form::isShown() const { return loaded_ && outer()->isVisible() && isVisible(); }

QWidget* Form::outer() const { return sub_ ? static_cast<QWidget*>(sub_.data()) : const_cast<Form*>(this); }

void Form::Show() {
    const bool first = !loaded_;
    if (first) load();
    if (sub_) {
        sub_->show();
        sub_->raise();
        mdiArea_->setActiveSubWindow(sub_);
    } else {
        if (first && startMaximized_) {
            // Without a window manager (a bare X server) maximizing alone changes nothing.
            if (QScreen* s = screen()) setGeometry(s->availableGeometry());
            warmBackingStore(this);
            showMaximized();
        } else {
            show();
        }
        raise();
        Forms::requestActivation(this);
    }
    if (first) {
        if (QWidget* w = firstInTabOrder()) w->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        // What the window did while hidden may have hidden or disabled its focus control.
        focusOnward();
    }
    // Inside a frame in use, the frame comes in front with the keyboard, as a top-level window
    // would.
    activateFrame();
    Forms::setActive(this);
}

void Form::focusOnward() {
    QWidget* focus = window()->focusWidget();
    if (!focus || focus == this || !isAncestorOf(focus)) return;
    if (focus->isVisibleTo(this) && focus->isEnabled()) return;
    // Along the tab order from the control that lost it, round to the start.
    for (QWidget* w = focus->nextInFocusChain(); w && w != focus; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::TabFocusReason);
}

void Form::activateFrame() {
    QWidget* frame = outer()->window();
    if (!sub_ || !frame->isVisible() || !frame->isEnabled()) return;
    focusInside();
    frame->raise();
    if (QGuiApplication::focusWindow() != frame->windowHandle() && !Forms::awaitsActivation(frame))
        Forms::requestActivation(frame);
}

void Form::updateFocusAcceptance() {
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    if (!handle || !top->isWindow()) return;
    // In use, a window takes the keyboard. Out of use it does not, unless the program's active
    // window lies inside it: then the child works there (the closing window inside the frame, in
    // the moment before the frame is back in use).
    const Form* front = Forms::active();
    const bool accepts = top->isEnabled() || (front && front->window() == top);
    // Only a change goes to the platform: X11 sends all of a window's hints again for any flag.
    if (bool(handle->flags() & Qt::WindowDoesNotAcceptFocus) == !accepts) return;
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
}

QWidget* Form::firstInTabOrder() const {
    for (QWidget* w : tabOrder_)
        if (w->isVisibleTo(this) && w->isEnabled()) return w;
    return nullptr;
}

void Form::focusInside() {
    QWidget* target = focusWidget();
    if (!target || target == this || !isAncestorOf(target) || !target->isVisibleTo(this) || !target->isEnabled())
        target = firstInTabOrder();
    (target ? target : this)->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::Hide() {
    // A window that holds the keyboard passes it on before it goes, while the platform still sees
    // the program in front: a window manager left to choose by itself after the window has gone may
    // choose none, and then refuse a later request of a program that has no active window.
    if (!sub_) Forms::passKeyboardOn(this);
    outer()->hide();
    Forms::forgetActive(this);
    updateFocusAcceptance();
}

QPoint Form::outerPos() const {
    if (sub_) return sub_->pos();
    const QMargins m = frameMargins();
    return geometry().topLeft() - QPoint(m.left(), m.top());
}

void Form::moveOuter(QPoint p) {
    if (sub_) return sub_->move(p);
    // The client area is placed inside the frame we know. Qt's move() would count with the frame as
    // Qt knows it, and a window shown again after a hide has none until the window manager has
    // framed it again: its client area would land where the frame belongs, a title bar too high.
    const QMargins m = frameMargins();
    setGeometry(QRect(p + QPoint(m.left(), m.top()), size()));
}

double Form::Left() const {
    const int x = outerPos().x();
    return left_ && px(*left_) == x ? *left_ : twips(x);
}

double Form::Top() const {
    const int y = outerPos().y();
    return top_ && px(*top_) == y ? *top_ : twips(y);
}

namespace {
// The frame a window manager puts around a decorated window, as last seen on one of ours: the
// frame of a window that has not been on screen yet is not known, but it will be the same.
struct Lijsten {
    QMargins normaal;      // of a window in its normal state
    QMargins gemaximeerd;  // of a maximised window (often without side borders)
    bool normaalGezien = false, gemaximeerdGezien = false;
};
Lijsten& lijsten() {
    static Lijsten l;
    return l;
}
}  // namespace

void Form::rememberFrame(const QMargins& frame) {
    lijsten().normaal = frame;
    lijsten().normaalGezien = true;
}

bool Form::decorated() const { return !sub_ && !(windowFlags() & Qt::FramelessWindowHint); }

QMargins Form::frameMargins() const {
    if (!decorated()) return {};
    const QRect g = geometry(), f = frameGeometry();
    Lijsten& l = lijsten();
    if (f != g) {
        // Known: remember it for the windows still to come.
        const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        if (isMaximized()) {
            l.gemaximeerd = m;
            l.gemaximeerdGezien = true;
        } else {
            l.normaal = m;
            l.normaalGezien = true;
        }
        return m;
    }
    if (l.normaalGezien) return l.normaal;
    // Only a maximised window seen so far: its title bar is the best guess.
    if (l.gemaximeerdGezien) return QMargins(0, l.gemaximeerd.top(), 0, 0);
    return {};
}

QSize Form::outerPixelSize() const {
    if (sub_) return sub_->size();
    return size().grownBy(frameMargins());
}

double Form::Width() const { return twips(outerPixelSize().width()); }
double Form::Height() const { return twips(outerPixelSize().height()); }

void Form::setLeft(double t) {
    left_ = t;
    centred_ = false;
    moveOuter(QPoint(px(t), outerPos().y()));
}

void Form::setTop(double t) {
    top_ = t;
    centred_ = false;
    moveOuter(QPoint(outerPos().x(), px(t)));
}

void Form::markCentred(bool screenCentre) {
    centred_ = true;
    screenCentre_ = screenCentre;
    centredWith_ = frameMargins();
}

bool Form::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    // Once the window manager has framed the window, its frame is known; a window centred on a
    // guess of it is centred again with the real frame (a move or resize by the child changes no
    // frame and is left alone).
    if (centred_ && decorated() && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        frameMargins() != centredWith_ && !isMaximized()) {
        if (screenCentre_) placeAtScreenCentre();
        else centreerVenster(*this);
    }
    return handled;
}

QPoint Form::clientOrigin() const { return {borderPixels(), borderPixels()}; }

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

void Form::setClientSize(int w, int h) { resize(px(w) + 2 * borderPixels(), px(h) + 2 * borderPixels()); }

void Form::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void Form::setTabOrder(const std::vector<QWidget*>& order) {
    tabOrder_ = order;
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form::placeAtScreenCentre() {
    const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
    const QSize outer = outerPixelSize();
    moveOuter(
        QPoint(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2));
    left_.reset();
    top_.reset();
    markCentred(true);
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A window manager may minimise a window without a minimise button all the same (a key, a
    // menu): bring it back at once.
    if (e->type() == QEvent::WindowStateChange && !minimizable_ && isMinimized() && !sub_)
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
    // A window out of use (disabled) takes no input, so it must not take the keyboard either: a
    // click on it would leave the window the child works in without it. The window manager is told
    // not to give it the focus; where one does all the same, the activation goes straight back.
    if (e->type() == QEvent::EnabledChange && !sub_ && isWindow()) {
        updateFocusAcceptance();
        // Back in use while a window inside it is the program's active window (shown while this
        // frame was out of use, when nothing inside could take the focus): the focus goes inside
        // that window now, and the frame takes the keyboard if it was not asked to already.
        Form* front = Forms::active();
        if (isEnabled() && front && front->window() == this && front->isShown()) front->activateFrame();
    }
}

void Form::closeEvent(QCloseEvent* e) {
    // No window reacts to a close from its title bar: the program's own buttons are the way on.
    e->ignore();
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour(back_));
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    const QPoint global = e->globalPosition().toPoint();
    if (controlAt(global)) return;  // over a control that takes the mouse, not the background
    MouseArgs args{0, 0, 0, 0};
    if (e->buttons() & Qt::LeftButton) args.button |= 1;
    if (e->buttons() & Qt::RightButton) args.button |= 2;
    if (e->buttons() & Qt::MiddleButton) args.button |= 4;
    if (e->modifiers() & Qt::ShiftModifier) args.shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) args.shift |= 2;
    if (e->modifiers() & Qt::AltModifier) args.shift |= 4;
    const QPoint local = mapFromGlobal(global) - clientOrigin();
    args.x = twips(local.x());
    args.y = twips(local.y());
    Form_MouseMove(args);
}

void Form::raiseDragDrop(QWidget* target, QWidget* source, QPoint pos) {
    if (auto it = dropHandlers_.constFind(target); it != dropHandlers_.constEnd()) (*it)(source, pos);
}

void Form::raiseDragOver(QWidget* target, QWidget* source, QPoint pos, DragState state) {
    if (auto it = overHandlers_.constFind(target); it != overHandlers_.constEnd()) (*it)(source, pos, state);
}

QWidget* Form::controlAt(QPoint global) const {
    if (!isVisible() || !rect().contains(mapFromGlobal(global))) return nullptr;
    std::function<QWidget*(const QWidget*)> search = [&](const QWidget* container) -> QWidget* {
        const QObjectList kids = container->children();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            const Control* c = w ? asControl(w) : nullptr;
            if (!c || w->isHidden() || !w->isEnabled() || !c->takesMouse()) continue;
            if (!w->rect().contains(w->mapFromGlobal(global))) continue;
            if (QWidget* inner = search(w)) return inner;
            return w;
        }
        return nullptr;
    };
    return search(this);
}

// ---------------------------------------------------------------- centring

Centred centredPosition(float sw, float sh, float w, float h) {
    return {static_cast<float>((double(sw) - double(w)) * 0.5), static_cast<float>((double(sh) - double(h)) * 0.5)};
}

double screenWidthTwips() { return twips(QGuiApplication::primaryScreen()->geometry().width()); }
double screenHeightTwips() { return twips(QGuiApplication::primaryScreen()->geometry().height()); }

void centreerVenster(Form& form) {
    const Centred c = centredPosition(float(screenWidthTwips()), float(screenHeightTwips()), float(form.Width()),
                                      float(form.Height()));
    form.setLeft(c.left);
    form.setTop(c.top);
    form.markCentred(false);
}

// ---------------------------------------------------------------- Forms

namespace {
struct Registry {
    QHash<QString, QPointer<Form>> instances;
    // The window the program last asked the platform to activate, until the platform reports its
    // focus or the child acts (a press of a key or a mouse button). Focus reports for other windows
    // in between are answers to older requests that arrive late: they must not activate.
    QPointer<Form> expected;
    QStringList order;
    QPointer<Form> active;
    bool installed = false;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

QHash<QString, std::function<Form*()>>& Forms::factories() {
    static QHash<QString, std::function<Form*()>> f;
    return f;
}

Form* Forms::existing(const QString& name) { return registry().instances.value(name); }

Form* Forms::byName(const QString& name) {
    Registry& r = registry();
    if (Form* f = r.instances.value(name)) return f;
    auto it = factories().constFind(name);
    if (it == factories().constEnd()) return nullptr;
    install();
    Form* f = (*it)();
    Q_ASSERT_X(name == QLatin1String(f->metaObject()->className()), "Forms::byName",
               "the name gives a window of another class");
    f->setObjectName(name);
    r.instances.insert(name, f);
    r.order.removeAll(name);
    r.order << name;
    return f;
}

QStringList Forms::names() {
    QStringList n = factories().keys();
    n.sort();
    return n;
}

Form* Forms::active() { return registry().active; }

void Forms::setActive(Form* f) {
    if (!f) return;
    if (auto* frame = qobject_cast<MdiFrame*>(f)) {
        if (Form* child = frame->activeChild()) f = child;
    }
    Registry& r = registry();
    if (r.active == f) return;
    Form* before = r.active;
    r.active = f;
    if (before) before->updateFocusAcceptance();
    f->updateFocusAcceptance();
    f->Form_Activate();
}

void Forms::forgetActive(Form* f) {
    Registry& r = registry();
    if (r.active == f) r.active = nullptr;
}

void Forms::destroyAll() {
    DragEngine::instance().cancel();
    Registry& r = registry();
    for (auto it = r.order.crbegin(); it != r.order.crend(); ++it) {
        // A child window of the frame goes with its sub-window; one whose frame went first is gone.
        if (Form* f = r.instances.value(*it)) delete f->outer();
    }
    r.instances.clear();
    r.order.clear();
    lijsten() = {};
    r.active = nullptr;
    r.expected = nullptr;
}

Form* formOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* f = qobject_cast<Form*>(p)) return f;
    return nullptr;
}

namespace {
// A control that was hidden or disabled while it had its window's focus gives it on: Qt tries
// that too, but only in the active window and only when a control can take it, and leaves it on
// the hidden control otherwise, where Enter and Space would still press a button the child no
// longer sees. A window that hides as a whole keeps its focus for its next visit.
void focusLeaves(QWidget* w) {
    if (w->isWindow()) return;
    QWidget* focus = w->window()->focusWidget();
    if (!focus || (focus != w && !w->isAncestorOf(focus))) return;
    Form* form = formOf(focus);
    if (form && form->isVisible()) form->focusOnward();
}

// The child's own input: after it, focus reports come from what the child does, not from older
// requests of the program. And a control the child cannot see or use never acts on a key.
class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: registry().expected = nullptr; break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (e->type() == QEvent::KeyPress) registry().expected = nullptr;
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && !w->isWindow() && (!w->isVisible() || !w->isEnabled()) && formOf(w)) return true;
            break;
        }
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (auto* w = qobject_cast<QWidget*>(watched)) focusLeaves(w);
            break;
        default: break;
        }
        return false;
    }
};
}  // namespace

void Forms::install() {
    Registry& r = registry();
    if (r.installed || !qApp) return;
    r.installed = true;
    qApp->installEventFilter(new InputWatch(qApp));
    // The program's own activation: moving between our windows activates, switching to another
    // program and back (focus window null in between, then the same window again) does not.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
        if (!w) return;
        Registry& reg = registry();
        for (const QPointer<Form>& f : std::as_const(reg.instances)) {
            if (!f || !f->isLoaded() || f->isMdiChild() || f->windowHandle() != w) continue;
            if (reg.expected) {
                if (reg.expected != f) return;  // a late report of an older request
                reg.expected = nullptr;
            }
            if (f->isVisible() && f->isEnabled()) setActive(f);
            else if (!f->isEnabled()) giveActivationBack(f);
            return;
        }
    });
}

void Forms::giveActivationBack(Form* outOfUse) {
    Form* front = registry().active;
    if (!front || front == outOfUse || !front->isShown() || !front->isEnabled()) return;
    QWidget* top = front->window();
    if (top == outOfUse || !top->isEnabled()) return;
    requestActivation(top);
}

void Forms::passKeyboardOn(Form* leaving) {
    Registry& r = registry();
    Form* next = r.active;
    if (!next || next == leaving || !next->isShown()) return;
    QWidget* top = next->window();
    QWindow* handle = top->windowHandle();
    if (top == leaving || !handle || !top->isVisible() || handle->flags() & Qt::WindowDoesNotAcceptFocus) return;
    const QWindow* focus = QGuiApplication::focusWindow();
    const bool leavingHasIt = focus == leaving->windowHandle() || r.expected == leaving;
    if (!leavingHasIt || focus == handle || r.expected == top) return;
    requestActivation(top);
}

void Forms::requestActivation(QWidget* window) {
    registry().expected = qobject_cast<Form*>(window);
    window->activateWindow();
}

bool Forms::awaitsActivation(const QWidget* window) {
    const Form* expected = registry().expected;
    return expected && expected == window;
}

// ---------------------------------------------------------------- MdiFrame

MdiFrame::MdiFrame(QWidget* parent) : Form(parent) {}

Form* MdiFrame::activeChild() const {
    if (!area_) return nullptr;
    QMdiSubWindow* sub = area_->activeSubWindow();
    if (!sub || !sub->isVisible()) return nullptr;
    return qobject_cast<Form*>(sub->widget());
}

}  // namespace zolp
