/*
 * A single event filter runs automatic drags. watch puts it on pictures, and a left press on one
 * starts a drag. From then on the filter sits on the whole application, so every move and the
 * release come to it wherever Qt sends them. start records the source, its form and the grab
 * offset, and shows an outline. move follows the control under the pointer and raises Enter, Over
 * and Leave. drop ends the drag before it raises DragDrop. cancel removes the application filter
 * and clears all state.
 */
#include "dragengine.h"

#include "controls.h"
#include "form.h"
#include "units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace zolp {

namespace {

// The outline that follows the pointer: a dotted grey frame, transparent for the mouse.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("dragOutline"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(QColor(40, 40, 40), 2, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

}  // namespace

DragEngine& DragEngine::instance() {
    static DragEngine* engine = new DragEngine;  // lives as long as the program
    return *engine;
}

QWidget* DragEngine::source() const { return source_.data(); }

void DragEngine::watch(Picture* picture) { picture->installEventFilter(this); }

void DragEngine::unwatch(Picture* picture) { picture->removeEventFilter(this); }

bool DragEngine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // While idle, only a left press or double click on a picture marked for automatic drag
    // matters; returning true swallows it, so the picture sees no press.
    if (!dragging()) {
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        auto* picture = qobject_cast<Picture*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        if (!picture || !picture->autoDrag() || me->button() != Qt::LeftButton) return false;
        start(picture, me->globalPosition().toPoint());
        return true;
    }
    switch (type) {
    case QEvent::MouseMove: move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    // During a drag, further presses and double clicks are swallowed, so no control acts on them.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

void DragEngine::start(Picture* picture, QPoint global) {
    Form* form = formOf(picture);
    if (!form) return;
    source_ = picture;
    form_ = form;
    // The grab point inside the picture: a press at global (150,120) on a picture whose corner is
    // at (100,100) gives (50,20), which move subtracts so the outline keeps that grab point.
    offset_ = global - picture->mapToGlobal(QPoint(0, 0));
    auto* outline = new DragOutline(form);
    outline->setGeometry(QRect(form->mapFromGlobal(picture->mapToGlobal(QPoint(0, 0))), picture->size()));
    outline->show();
    outline->raise();
    outline_ = outline;
    current_ = nullptr;
    // Every move and the release, whichever widget Qt sends them to, belong to the drag now.
    qApp->installEventFilter(this);
    // Raises Enter at once on the control under the press, which can be the dragged picture
    // itself.
    move(global);
}

void DragEngine::move(QPoint global) {
    // The form is held by QPointer; once the form is destroyed, the next move ends the drag.
    if (!form_) return cancel();
    if (outline_) outline_->move(form_->mapFromGlobal(global) - offset_);
    QWidget* target = form_->controlAt(global);
    if (target != current_) {
        // A control that a drag-over handler has just hidden or disabled (a closed drag gate) raises
        // nothing more, not even the leave.
        if (QWidget* old = current_; old && old->isVisible() && old->isEnabled())
            form_->raiseDragOver(old, source_, twipsIn(old, global), DragState::Leave);
        current_ = target;
        // form_ is tested again because a Leave handler may have cancelled the drag and cleared
        // it.
        if (target && form_) form_->raiseDragOver(target, source_, twipsIn(target, global), DragState::Enter);
    } else if (target) {
        form_->raiseDragOver(target, source_, twipsIn(target, global), DragState::Over);
    }
}

void DragEngine::drop(QPoint global) {
    // Local copies survive the cancel below, which clears the members.
    QPointer<Form> form = form_;
    QPointer<QWidget> source = static_cast<QWidget*>(source_.data());
    QWidget* target = form ? form->controlAt(global) : nullptr;
    const QPoint pos = target ? twipsIn(target, global) : QPoint();
    // Cancelling first lets the DragDrop handler run with dragging() false and the application
    // filter gone.
    cancel();
    if (form && target) form->raiseDragDrop(target, source, pos);
}

void DragEngine::cancel() {
    if (qApp) qApp->removeEventFilter(this);
    delete outline_.data();
    source_ = nullptr;
    form_ = nullptr;
    current_ = nullptr;
}

void DragEngine::cancelFor(Form* form) {
    // A drag whose form pointer is already null is also cancelled.
    if (form_ == form || !form_) cancel();
}

QPoint DragEngine::twipsIn(QWidget* target, QPoint global) const {
    // The position is local to the target and then passed through twips, as the drag handlers
    // receive it.
    const QPoint p = target->mapFromGlobal(global);
    return QPoint(int(twips(p.x())), int(twips(p.y())));
}

}  // namespace zolp
