#pragma once
// The control kinds the windows are designed with. Every control is named as designed (its
// objectName is its name; an element of a control array is "name(index)") and keeps its place and
// size in twips exactly as the code sets them; it is drawn at the nearest pixel. Lightweight
// controls (labels, pictures, shapes, lines) lie below windowed controls (buttons, text boxes,
// frames, picture boxes); Form takes care of that after a window has created its controls.
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QPainter;

namespace zolp {

// What every control has: a name and a place in twips relative to its container's inner area.
class Control {
public:
    virtual ~Control() = default;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double twips) { Move(twips, top_, width_, height_); }
    void setTop(double twips) { Move(left_, twips, width_, height_); }
    void setWidth(double twips) { Move(left_, top_, twips, height_); }
    void setHeight(double twips) { Move(left_, top_, width_, twips); }
    void Move(double left, double top) { Move(left, top, width_, height_); }
    void Move(double left, double top, double width, double height);

    QWidget* widget() const { return self_; }
    // Buttons, text boxes, frames, picture boxes and the like lie above the lightweight controls.
    bool isWindowed() const { return windowed_; }
    // Lightweight controls that take the mouse (labels, pictures) and all windowed controls are seen
    // by clicks and drags; shapes and lines are not.
    bool takesMouse() const;

protected:
    Control(QWidget* self, bool windowed) : self_(self), windowed_(windowed) {}
    // Names the control, places it and makes it visible (unless its window hides it).
    void initControl(const QString& name, double left, double top, double width, double height);
    // Puts the widget where the twips say; a control whose drawing depends on its place (a line)
    // does more.
    virtual void applyGeometry();

private:
    QWidget* self_;
    bool windowed_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// The control behind a widget, or nullptr when the widget is no control of a window design.
Control* asControl(QWidget* w);
const Control* asControl(const QWidget* w);

// A container whose controls are placed relative to an inner area (inside its border).
class Container {
public:
    virtual ~Container() = default;
    virtual QPoint clientOrigin() const { return {}; }  // in pixels
};

QString arrayName(const QString& name, int index);  // "img100H(3)"

// Mouse state as the windows' mouse events carry it.
struct MouseArgs {
    int button;   // 1 left, 2 right, 4 middle, summed
    int shift;    // 1 shift, 2 ctrl, 4 alt, summed
    double x, y;  // in twips, relative to the control
};

// All that an opaque label's pixels follow from, as plain values: another thread can paint it
// exactly as the label does (see pictures::Drawing).
struct LabelLook {
    QSize size;
    QString text;  // as drawn, line breaks resolved
    QString font;  // QFont::toString()
    QRgb fore = 0, back = 0;
    int flags = 0;  // alignment and wrapping
    QString key() const;
    void paint(QPainter& p, const QFont& font) const;
    // The same on any thread: with a font of the thread's own, made from the description.
    void paintOnAnyThread(QPainter& p, qreal devicePixelRatio) const;
};

// The same for a button's face: all of it but the focus mark.
struct ButtonLook {
    QSize size;
    QString text;
    QString font;
    QRgb back = 0;
    QString picture;  // pictures.h; drawn at pictureSize
    QSize pictureSize;
    bool down = false, enabled = true;
    QString key() const;
    void paint(QPainter& p, const QFont& font, const QImage& picture) const;
    // The same on any thread: its own font, and the picture from pictures::image().
    void paintOnAnyThread(QPainter& p, qreal devicePixelRatio) const;
};

// A lightweight control the child can click: Click runs when the left button is released over the
// control it was pressed on.
class Clickable : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Clickable(QWidget* parent) : QWidget(parent), Control(this, false) {}

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool pressed_ = false;
};

class Label : public Clickable {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);
    quint32 ForeColor() const { return fore_; }
    void setForeColor(quint32 c);
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool t);
    void setAlignment(Qt::Alignment horizontal);
    // Sized to its text: keeps its Left and Top, takes the width and height of the caption.
    void setAutoSize(bool on);
    // What it shows, for painting it ahead; only an opaque label has a look of its own.
    LabelLook look() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void fitToText();
    QString caption_;
    quint32 back_ = 0x8000000F;
    quint32 fore_ = 0x80000012;
    bool transparent_ = false;
    bool autoSize_ = false;
    Qt::Alignment align_ = Qt::AlignLeft;
};

// An image control. Shows its picture at the picture's own size (1 pixel = 15 twips) from the top
// left corner, or stretched over the control; looks the same whether enabled or not.
class Picture : public Clickable {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, int left, int top, int width, int height);

    // name: see pictures.h; pixelSize: the picture's own size.
    void setPicture(const QString& name, QSize pixelSize);
    QString PictureName() const { return picture_; }
    QSize pictureSize() const { return pictureSize_; }
    void setStretch(bool on);
    // Automatic drag: a press starts a drag at once and raises no Click.
    void setAutoDrag(bool on);
    bool autoDrag() const { return autoDrag_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
    QSize pictureSize_;
    bool stretch_ = false;
    bool autoDrag_ = false;
};

// A graphical push button: its background colour, a picture centred (above the caption if it has
// one), Enter and Space press it when it has the focus.
class Button : public QPushButton, public Control {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);
    void setPicture(const QString& name, QSize pixelSize);
    QString PictureName() const { return picture_; }
    QSize pictureSize() const { return pictureSize_; }
    ButtonLook look() const;

signals:
    void Click();
    // The mouse moved over the button (with or without a button held).
    void MouseMove(const zolp::MouseArgs& args);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QString caption_;
    QString picture_;
    QSize pictureSize_;
    quint32 back_ = 0x8000000F;
};

// A single-line text box; Change runs whenever its text changes, by typing or by code. Disabled,
// it keeps its colours: only its input is off.
class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    static constexpr int MaxLength = 40;
    TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString Text() const { return text(); }
    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);
    quint32 ForeColor() const { return fore_; }
    void setForeColor(quint32 c);

signals:
    void Change();
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void applyColours();
    quint32 back_ = 0x80000005;
    quint32 fore_ = 0x80000008;
};

// Painted shapes and lines take no mouse input: clicks and drags fall through to what lies beneath.
class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundedRectangle, Circle, Oval };
    Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind = Rectangle);

    void setFill(quint32 colour);  // filled with the colour
    void setNoFill();
    quint32 FillColor() const { return fill_; }
    bool isFilled() const { return filled_; }
    // The border is drawn inside the shape's box.
    void setBorder(quint32 colour, int widthPixels = 1);
    void setNoBorder();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    quint32 fill_ = 0;
    bool filled_ = false;
    quint32 border_ = 0x80000008;
    int borderWidth_ = 1;
    bool hasBorder_ = true;
};

class Line : public QWidget, public Control {
    Q_OBJECT
public:
    // End points in twips relative to the container; width in pixels.
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels = 1,
         quint32 colour = 0x80000008);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    quint32 BorderColor() const { return colour_; }
    void setBorderColor(quint32 c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_, y1_, x2_, y2_, width_;
    quint32 colour_;
};

// A container with a background colour; positions of its controls are relative to it.
class Frame : public QWidget, public Control, public Container {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, int left, int top, int width, int height);
    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    quint32 back_ = 0x8000000F;
};

// A container with a background colour, an optional picture drawn at its natural size from the top
// left corner of its inner area, and a border. Its controls stand inside the border; ScaleWidth and
// ScaleHeight give the inner size in twips.
class PictureBox : public QWidget, public Control, public Container {
    Q_OBJECT
public:
    enum class BorderStyle { None, Fixed3D };  // Fixed3D: a sunken border of 2 pixels
    PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
               BorderStyle border = BorderStyle::Fixed3D);

    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);
    void setPicture(const QString& name, QSize pixelSize);
    QString PictureName() const { return picture_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    QPoint clientOrigin() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int borderPixels() const { return border_ == BorderStyle::Fixed3D ? 2 : 0; }
    BorderStyle border_;
    quint32 back_ = 0x8000000F;
    QString picture_;
    QSize pictureSize_;
};

// A progress bar placed in twips.
class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    ProgressBar(QWidget* parent, const QString& name, int left, int top, int width, int height);
};

}  // namespace zolp
