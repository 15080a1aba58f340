#pragma once
// The window runtime: one class and one instance per window, Show and Hide with the program's own
// load and activate events, centring, the tab order and the window side of drag and drop.
#include "controls.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace zolp {

enum class DragState { Enter = 0, Leave = 1, Over = 2 };

class Form : public QWidget, public Container {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Loads the window on its first call (controls, then Form_Load), makes it visible, raises it
    // and makes it the program's active window (Form_Activate when it was not active already).
    void Show();
    // Only hides: fields and controls keep their state.
    void Hide();
    // When the control with the window's focus is hidden or disabled, the focus goes on along the
    // tab order to the next control that can take it, or to the window itself when none can. The
    // runtime calls it whenever a control hides or is disabled, and when a window is shown again.
    void focusOnward();
    bool isLoaded() const { return loaded_; }
    // Before the window is first shown: builds its controls (Form_Load still waits for Show) and
    // has the worker paint its opaque labels and button faces as they will first look, so the
    // window's first frame copies them instead of loading fonts and rendering glyphs.
    void prepareFirstFrame(qreal devicePixelRatio);
    bool isShown() const;

    // The outer window in twips (frame included); for a child window of the frame, its place inside
    // the frame's client area. A place set in twips reads back as set while the window stays there.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);

    // The widget that is the window on screen: the form itself, or its sub-window inside the frame.
    QWidget* outer() const;
    bool isMdiChild() const { return mdiArea_ != nullptr; }

    using DropHandler = std::function<void(QWidget* source, QPoint twipsPos)>;
    using OverHandler = std::function<void(QWidget* source, QPoint twipsPos, DragState state)>;
    void onDragDrop(QWidget* control, DropHandler h) { dropHandlers_[control] = std::move(h); }
    void onDragOver(QWidget* control, OverHandler h) { overHandlers_[control] = std::move(h); }
    // Used by the drag engine.
    void raiseDragDrop(QWidget* target, QWidget* source, QPoint twipsPos);
    void raiseDragOver(QWidget* target, QWidget* source, QPoint twipsPos, DragState state);
    // The front-most control under a global position that takes mouse input (visible, enabled,
    // not a shape or line), or nullptr.
    QWidget* controlAt(QPoint globalPos) const;

    // Controls stand inside the window's one-pixel border where it draws one.
    QPoint clientOrigin() const override;

    // What the window knows must hold of its own state (the sum line and the board agree, at most
    // one bird, ...): empty when all is well, else what is wrong. Long random test runs ask it after
    // every event.
    virtual QString zelfcontrole() const { return {}; }

    // The outer size in pixels, the window manager's frame included (for a window not yet on
    // screen, the frame seen on the program's other windows).
    QSize outerPixelSize() const;
    // The frame the window manager puts around a window in its normal state, as if seen on one of
    // the program's windows; for tests, which have no window manager. destroyAll() forgets it.
    static void rememberFrame(const QMargins& frame);
    // Called by the centring: the window was just centred, so once the window manager's real
    // frame is known the centring is done again with it.
    void markCentred(bool screenCentre);

protected:
    // Creates the controls with their design values, back to front.
    virtual void createControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // The mouse moved over the window's own background (where no control takes the mouse).
    virtual void Form_MouseMove(const MouseArgs&) {}

    void setCaption(const QString& caption);
    void setClientSize(int widthTwips, int heightTwips);
    void setBackColor(quint32 colour);
    // FixedNoCaption: no title bar, a fixed border of one pixel around the client area.
    enum class Border { Sizable, Fixed, FixedNoCaption, None };
    void setBorder(Border b) { border_ = b; }
    // A child window of a multiple-document frame.
    void setMdiParent(QMdiArea* area) { mdiArea_ = area; }
    // Focusable controls in their designed tab order.
    void setTabOrder(const std::vector<QWidget*>& order);
    // Where a top-level window opens the first time when it does not centre itself: the middle of
    // the screen, as the windowing system places a window with a centred start position.
    void placeAtScreenCentre();
    // Opens maximized on its first Show.
    void setStartMaximized(bool on) { startMaximized_ = on; }
    // Offers a minimise button (only the frame does).
    void setMinimizable(bool on) { minimizable_ = on; }

    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class Forms;
    void build();
    void load();
    void fixStacking();
    // For a child window of a frame that is visible and in use: the focus goes inside the window
    // and the frame is raised and made the active top-level window (no Form_Activate runs for
    // that). Does nothing for a top-level window or a frame out of use.
    void activateFrame();
    // The keyboard focus inside this window: on the control that last had it if it still can take
    // it, else on the first visible, enabled control of the tab order, else on the window itself.
    void focusInside();
    // Whether the platform may give the keyboard to this window's top-level window: see the .cpp.
    void updateFocusAcceptance();
    // The first visible, enabled control of the tab order, or nullptr.
    QWidget* firstInTabOrder() const;
    int borderPixels() const { return border_ == Border::FixedNoCaption ? 1 : 0; }
    bool decorated() const;
    QMargins frameMargins() const;
    QPoint outerPos() const;
    void moveOuter(QPoint p);

    bool built_ = false;
    bool loaded_ = false;
    // The place last set in twips, kept while the window has not been moved since.
    std::optional<double> left_, top_;
    bool centred_ = false, screenCentre_ = false;
    QMargins centredWith_;  // the frame the last centring counted with
    bool startMaximized_ = false;
    bool minimizable_ = false;
    quint32 back_ = 0x8000000F;
    Border border_ = Border::Sizable;
    QMdiArea* mdiArea_ = nullptr;
    QPointer<QMdiSubWindow> sub_;
    std::vector<QWidget*> tabOrder_;
    QHash<QWidget*, DropHandler> dropHandlers_;
    QHash<QWidget*, OverHandler> overHandlers_;
};

// A multiple-document frame: child windows (setMdiParent(area())) appear inside its client area.
class MdiFrame : public Form {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);
    QMdiArea* area() const { return area_; }
    // The visible child window that is active inside the frame, if any.
    Form* activeChild() const;

protected:
    void setArea(QMdiArea* a) { area_ = a; }

private:
    QMdiArea* area_ = nullptr;
};

// The window a widget belongs to: the innermost window of ours that holds it, or nullptr.
Form* formOf(QWidget* w);

// window centring: Left = (screen width - window width) / 2, then Top likewise, in twips.
void centreerVenster(Form& form);
struct Centred {
    float left, top;
};
Centred centredPosition(float screenWidth, float screenHeight, float width, float height);
double screenWidthTwips();
double screenHeightTwips();

// The single instances. A window is created the first time anything names it; by type with
// get<T>(), by name with byName() for windows of another subsystem (nullptr when no such window
// exists in this build). A window is registered under its class name, once; in a debug build a
// second registration or a name that gives a window of another class stops the program.
// Tests throw every instance away with destroyAll().
class Forms {
public:
    template <class T>
    static T& get() {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        if (!factories().contains(name)) registerForm<T>();
        Form* f = byName(name);
        Q_ASSERT_X(qobject_cast<T*>(f), "Forms::get", "a window of another class is registered under this name");
        return *static_cast<T*>(f);
    }
    template <class T>
    static void registerForm() {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        Q_ASSERT_X(!factories().contains(name), "Forms::registerForm", "a window registered twice");
        factories().insert(name, [] { return static_cast<Form*>(new T); });
    }
    // Tests: forget a window kind again (its instance goes with destroyAll()).
    static void unregisterForm(const QString& name) { factories().remove(name); }
    static Form* byName(const QString& name);
    static bool exists(const QString& name) { return factories().contains(name); }
    static Form* existing(const QString& name);  // without creating it
    static QStringList names();

    static Form* active();
    // Makes the form the program's active window; runs its Form_Activate when it was not active.
    static void setActive(Form* form);
    static void forgetActive(Form* form);
    // Whether the program has asked the platform to activate this top-level window and is still
    // waiting for the answer. Such a window is drawn as active: it will be in a moment, and drawing
    // it otherwise would cost a second frame on the screen once the answer comes.
    static bool awaitsActivation(const QWidget* window);

    static void destroyAll();

private:
    friend class Form;
    // Asks the platform to activate a top-level window of ours. Until its answer comes (or the
    // child acts), focus reports for other windows are late answers to older requests.
    static void requestActivation(QWidget* window);
    // A top-level window that holds the keyboard is about to hide: the top-level window that holds
    // the program's active window is asked to take the keyboard first.
    static void passKeyboardOn(Form* leaving);
    // The platform activated a window that is out of use: the program's active window takes the
    // activation back.
    static void giveActivationBack(Form* outOfUse);
    static QHash<QString, std::function<Form*()>>& factories();
    static void install();
};

}  // namespace zolp
