#pragma once
// The control kinds the windows are designed with. Every control is placed in twips and named as
// designed (its objectName is its name; an element of a control array is "name(index)").
// Lightweight controls (labels, pictures, shapes, lines) lie below windowed controls (buttons,
// text boxes, frames); Form takes care of that after a window has created its controls.
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace zolp {

// Marks a widget as a control of a window design: named, placed in twips, seen by drag and drop.
void initControl(QWidget* w, const QString& name, int left, int top, int width, int height);
bool isControl(const QWidget* w);
bool isWindowedControl(const QWidget* w);
QString arrayName(const QString& name, int index);  // "img100H(3)"

// Moves or resizes a control in twips.
void moveTwips(QWidget* w, double left, double top, double width, double height);

// A lightweight control the child can click: Click runs when the left button is released over the
// control it was pressed on.
class Clickable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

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
    void setTransparent(bool t);
    void setAlignment(Qt::Alignment horizontal);
    // Sized to its text: keeps its Left and Top, takes the width and height of the caption.
    void setAutoSize(bool on);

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
class Button : public QPushButton {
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

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QString picture_;
    QSize pictureSize_;
    quint32 back_ = 0x8000000F;
};

// A single-line text box; Change runs whenever its text changes, by typing or by code.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

    QString Text() const { return text(); }
    quint32 BackColor() const { return back_; }
    void setBackColor(quint32 c);

signals:
    void Change();
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    quint32 back_ = 0x80000005;
};

// Painted shapes and lines take no mouse input: clicks and drags fall through to what lies beneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundedRectangle, Circle, Oval };
    Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind = Rectangle);

    void setFill(quint32 colour);   // filled with the colour
    void setNoFill();
    quint32 FillColor() const { return fill_; }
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

class Line : public QWidget {
    Q_OBJECT
public:
    // End points in twips relative to the container; width in pixels.
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels = 1,
         quint32 colour = 0x80000008);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_, y1_, x2_, y2_, width_;
    quint32 colour_;
};

// A container with a background colour; positions of its controls are relative to it.
class Frame : public QWidget {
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

// A timer as the windows use them: precise, so long runs keep their pace.
QTimer* makeTimer(QObject* parent, const QString& name, int intervalMs);

}  // namespace zolp
