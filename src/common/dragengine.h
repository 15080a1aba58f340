#pragma once
// Drag and drop in automatic mode. A press on a picture marked for automatic drag starts a drag at
// once (the press is swallowed, so the picture raises no Click); an outline of the picture follows
// the pointer; every move raises DragOver (enter, over, leave) on the front-most control under the
// pointer that takes mouse input; the release raises DragDrop on the control under the pointer,
// the dragged picture included. Outside the window nothing is dropped.
//
// Qt's own QDrag is not used: its platform loop cannot be driven under the offscreen platform and
// its rules differ (it skips disabled widgets differently and delivers to drop-enabled widgets only).
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace zolp {

class Form;
class Picture;

class DragEngine : public QObject {
    Q_OBJECT
public:
    static DragEngine& instance();

    void watch(Picture* picture);
    void unwatch(Picture* picture);
    bool dragging() const { return source_ != nullptr; }
    QWidget* source() const;
    QWidget* outline() const { return outline_; }
    QWidget* currentTarget() const { return current_; }
    void cancel();
    void cancelFor(Form* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(Picture* picture, QPoint global);
    void move(QPoint global);
    void drop(QPoint global);
    QPoint twipsIn(QWidget* target, QPoint global) const;

    QPointer<Picture> source_;
    QPointer<Form> form_;
    QPointer<QWidget> outline_;
    QPointer<QWidget> current_;
    QPoint offset_;
};

}  // namespace zolp
