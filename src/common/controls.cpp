/*
 * Gives every designed control its twips geometry and its drawing. Control keeps left, top, width
 * and height in twips and converts them to a pixel rectangle offset by the parent container's
 * inner origin. Clickable turns a left press and release over the same widget into Click. Label
 * and Button gather everything their pixels depend on into a plain look value: when pictures has a
 * drawing ready under that look's key it is copied, otherwise the look paints itself. Shapes,
 * lines, frames and picture boxes paint directly from their own fields.
 */
#include "controls.h"

#include "dragengine.h"
#include "form.h"
#include "pictures.h"
#include "units.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace zolp {

// ---------------------------------------------------------------- Control

void Control::initControl(const QString& name, double left, double top, double width, double height) {
    self_->setObjectName(name);
    // Move stores the twips and places the widget, so the first pixel rectangle already includes
    // the container's inner origin.
    Move(left, top, width, height);
    self_->show();  // visible unless its window hides it; the window itself is still hidden
}

// All four values are stored as given before any conversion, so setLeft and the other single
// setters keep the other three exactly as set, not as rounded back from pixels.
void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::applyGeometry() {
    QPoint origin;
    // A parent that is no Container leaves the origin at (0,0). A PictureBox with a Fixed3D border
    // gives (2,2), so a child at Left 0 is drawn 2 pixels inside the border.
    if (auto* c = dynamic_cast<const Container*>(self_->parentWidget())) origin = c->clientOrigin();
    // Each value is converted on its own, so the right edge lies at px(left) plus px(width), not
    // at px(left + width).
    const QRect r(origin.x() + px(left_), origin.y() + px(top_), px(width_), px(height_));
    // An unchanged pixel place must not repaint: a falling label moves 20 twips, 1.33 pixels, a tick.
    if (self_->geometry() != r) self_->setGeometry(r);
}

// Shapes and lines set this attribute in their constructors, so they are the controls that answer
// false here.
bool Control::takesMouse() const { return !self_->testAttribute(Qt::WA_TransparentForMouseEvents); }

// A sideways cast from the widget base to the Control base; a plain QWidget that is no designed
// control gives nullptr.
Control* asControl(QWidget* w) { return dynamic_cast<Control*>(w); }
const Control* asControl(const QWidget* w) { return dynamic_cast<const Control*>(w); }

// For example, name "img" and index 3 give "img(3)".
QString arrayName(const QString& name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

namespace {
// Reads the buttons held, not the one that changed, so a move with the left button down gives
// button 1. Shift with Ctrl gives shift 3. The position is the control-relative point in twips.
MouseArgs mouseArgs(const QMouseEvent* e) {
    int button = 0, shift = 0;
    if (e->buttons() & Qt::LeftButton) button |= 1;
    if (e->buttons() & Qt::RightButton) button |= 2;
    if (e->buttons() & Qt::MiddleButton) button |= 4;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    return {button, shift, twips(e->position().x()), twips(e->position().y())};
}
}  // namespace

// ---------------------------------------------------------------- Clickable

void Clickable::mousePressEvent(QMouseEvent* e) {
    // Only a left press arms a click.
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void Clickable::mouseReleaseEvent(QMouseEvent* e) {
    // The release point must still lie inside the widget, so pressing, dragging off and releasing
    // elsewhere raises no Click. Any release clears the armed press.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit Click();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height) : Clickable(parent) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption) {
    // An unchanged caption neither refits nor repaints.
    if (caption == caption_) return;
    caption_ = caption;
    // The size is refitted before the repaint, so the new caption is drawn in its new box.
    if (autoSize_) fitToText();
    update();
}

void Label::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void Label::setForeColor(quint32 c) {
    fore_ = c;
    update();
}

void Label::setTransparent(bool t) {
    transparent_ = t;
    update();
}

void Label::setAlignment(Qt::Alignment a) {
    align_ = a;
    update();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    // Turning auto size off keeps the size the label has now.
    if (on) fitToText();
}

void Label::fitToText() {
    const QFontMetrics fm(font());
    // The large rectangle and the absence of a wrap flag mean only line breaks in the text split
    // it into lines.
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, displayText(caption_));
    // A width of at least one pixel and a height of at least one line, so an empty caption still
    // keeps one line's height. Both go back through Move in twips.
    setWidth(twips(qMax(1, r.width())));
    setHeight(twips(qMax(fm.height(), r.height())));
}

// A disabled label takes grey for its text colour. Top alignment and word wrapping are added to
// the horizontal alignment, matching the transparent path in paintEvent.
LabelLook Label::look() const {
    return {size(),
            displayText(caption_),
            font().toString(),
            (isEnabled() ? colour(fore_) : QColor(128, 128, 128)).rgb(),
            colour(back_).rgb(),
            int(align_ | Qt::AlignTop | Qt::TextWordWrap)};
}

// Every value the pixels depend on enters the key, with the text last, so labels that differ in
// size, font, colour, flags or text get different keys.
QString LabelLook::key() const {
    // Joined in one go: a caption holding "%1" must not be taken for a place to fill.
    return QStringList{QStringLiteral("label"),   QString::number(size.width()), QString::number(size.height()), font,
                       QString::number(fore, 16), QString::number(back, 16),     QString::number(flags),         text}
        .join(QChar(0x1F));
}

void LabelLook::paint(QPainter& p, const QFont& f) const {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(back));
    // An empty caption still gets its background filled.
    if (text.isEmpty()) return;
    p.setFont(f);
    p.setPen(QColor(fore));
    p.drawText(QRect(QPoint(0, 0), size), flags, text);
}

// Builds its own QFont from the stored description instead of using the label's. The device pixel
// ratio is not used: a label has no image.
void LabelLook::paintOnAnyThread(QPainter& p, qreal) const {
    QFont f;
    f.fromString(font);
    paint(p, f);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A transparent label draws only its text, with no background, no look and no drawing made
    // ahead.
    if (transparent_) {
        if (caption_.isEmpty()) return;
        p.setPen(isEnabled() ? colour(fore_) : QColor(128, 128, 128));
        p.drawText(rect(), int(align_ | Qt::AlignTop | Qt::TextWordWrap), displayText(caption_));
        return;
    }
    const LabelLook l = look();
    // A null pixmap from takeDrawing means no drawing is ready for this key, size and ratio, so
    // the label paints itself as usual.
    if (pictures::drawingsAhead()) {
        const QPixmap ahead = pictures::takeDrawing(l.key(), size(), devicePixelRatioF());
        if (!ahead.isNull()) {
            p.drawPixmap(0, 0, ahead);
            return;
        }
    }
    l.paint(p, font());
}

// ---------------------------------------------------------------- Picture

Picture::Picture(QWidget* parent, const QString& name, int left, int top, int width, int height) : Clickable(parent) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setPicture(const QString& name, QSize pixelSize) {
    picture_ = name;
    pictureSize_ = pixelSize;
    update();
}

void Picture::setStretch(bool on) {
    stretch_ = on;
    update();
}

// An unchanged setting returns early, so the drag engine is told to watch or unwatch only when the
// setting actually changes.
void Picture::setAutoDrag(bool on) {
    if (on == autoDrag_) return;
    autoDrag_ = on;
    if (on) DragEngine::instance().watch(this);
    else DragEngine::instance().unwatch(this);
}

void Picture::paintEvent(QPaintEvent*) {
    // With no picture name nothing is painted at all.
    if (picture_.isEmpty()) return;
    QPainter p(this);
    // Unstretched, the picture is drawn at its own pixel size from the top left corner, and the
    // widget's bounds crop whatever lies beyond them.
    const QSize size = stretch_ ? this->size() : pictureSize_;
    p.drawPixmap(QPoint(0, 0), pictures::get(picture_, size, devicePixelRatioF()));
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QPushButton(parent), Control(this, true) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves without a held button, so MouseMove also fires on plain hovering.
    setMouseTracking(true);
    // A plain push button outside a dialog ignores Enter; the windows expect Enter to press it.
    setAutoDefault(true);
    // Mouse, Enter and Space all come through QPushButton's clicked, so every way of pressing the
    // button raises the same Click.
    connect(this, &QPushButton::clicked, this, &Button::Click);
}

void Button::setCaption(const QString& caption) {
    caption_ = caption;
    // Setting the text also lets QPushButton take an & mnemonic from the caption as its shortcut.
    // The face itself is drawn from caption_.
    setText(caption);
    update();
}

void Button::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void Button::setPicture(const QString& name, QSize pixelSize) {
    picture_ = name;
    pictureSize_ = pixelSize;
    update();
}

// isDown and isEnabled are part of the look, so pressed, released and disabled faces get different
// keys.
ButtonLook Button::look() const {
    return {size(),   displayText(caption_), font().toString(), colour(back_).rgb(),
            picture_, pictureSize_,          isDown(),          isEnabled()};
}

QString ButtonLook::key() const {
    return QStringList{QStringLiteral("button"),
                       QString::number(size.width()),
                       QString::number(size.height()),
                       font,
                       QString::number(back, 16),
                       picture,
                       QString::number(pictureSize.width()),
                       QString::number(pictureSize.height()),
                       QString::number(int(down)),
                       QString::number(int(enabled)),
                       text}
        .join(QChar(0x1F));
}

void ButtonLook::paint(QPainter& p, const QFont& f, const QImage& pictureImage) const {
    const QRect r(QPoint(0, 0), size);
    const QColor face(back);
    p.fillRect(r, face);

    // A raised bevel, sunken while pressed.
    const QColor light = face.lighter(160), dark = face.darker(200);
    // Raised: white above and left, black below and right, with a dark inner line. Pressed: dark
    // above and left, light below and right.
    p.setPen(down ? dark : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : QColor(0, 0, 0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(down ? light : dark);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    // The content area lies 3 pixels inside the edges and shifts one pixel right and down while
    // pressed, so the picture and text seem to sink with the bevel.
    const QRect inner = r.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    const QFontMetrics fm(f);
    const QRect textRect =
        text.isEmpty() ? QRect() : fm.boundingRect(inner, int(Qt::AlignHCenter | Qt::TextWordWrap), text);
    // The picture and the text are centred as one block. For example, an inner height of 40, a
    // picture 16 high and text 14 high give 30, so y starts 5 pixels below the inner top. When the
    // content is taller, y lies above the inner top.
    const int contentHeight = (picture.isEmpty() ? 0 : pictureSize.height()) + textRect.height();
    int y = inner.top() + (inner.height() - contentHeight) / 2;
    if (!picture.isEmpty()) {
        const int x = inner.left() + (inner.width() - pictureSize.width()) / 2;
        p.drawImage(QPoint(x, y), pictureImage);
        y += pictureSize.height();
    }
    if (!text.isEmpty()) {
        p.setFont(f);
        // Only the text turns grey when disabled; the picture is drawn unchanged.
        p.setPen(enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawText(QRect(inner.left(), y, inner.width(), textRect.height()),
                   int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic), text);
    }
}

void ButtonLook::paintOnAnyThread(QPainter& p, qreal dpr) const {
    QFont f;
    f.fromString(font);
    // A button without a picture passes a null image, which paint never draws because its picture
    // name is empty.
    paint(p, f, picture.isEmpty() ? QImage() : pictures::image(picture, pictureSize, dpr));
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const ButtonLook l = look();
    QPixmap ahead;
    if (pictures::drawingsAhead()) ahead = pictures::takeDrawing(l.key(), size(), devicePixelRatioF());
    // The focus mark is not part of the look or its key, so it is drawn over either result.
    if (!ahead.isNull()) p.drawPixmap(0, 0, ahead);
    else
        l.paint(p, font(),
                picture_.isEmpty() ? QImage() : pictures::get(picture_, pictureSize_, devicePixelRatioF()).toImage());

    // The focus widget of a window about to become active has its mark in the window's first frame.
    if (hasFocus() || (window()->focusWidget() == this && Forms::awaitsActivation(window()))) {
        // Black and white dots in turn: the mark shows on every button colour, light or dark.
        const QRect mark = r.adjusted(4, 4, -5, -5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawRect(mark);
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(mark);
    }
}

void Button::mouseMoveEvent(QMouseEvent* e) {
    // The base handler runs first, so QPushButton keeps its own press and drag behaviour before
    // MouseMove is raised.
    QPushButton::mouseMoveEvent(e);
    emit MouseMove(mouseArgs(e));
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QLineEdit(parent), Control(this, true) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    // Every text box of the program takes an answer. A key held down (or a cat on the keyboard)
    // stops at this length instead of growing a text, its layout and its undo history without end.
    setMaxLength(MaxLength);
    // textChanged fires for setText as well as for typing, which makes Change run on changes made
    // by code.
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
    // Applied at construction so the default colours take effect before any setter is called.
    applyColours();
}

void TextBox::setBackColor(quint32 c) {
    back_ = c;
    applyColours();
}

void TextBox::setForeColor(quint32 c) {
    fore_ = c;
    applyColours();
}

void TextBox::applyColours() {
    // The same colours in every state: a disabled box shows its answer as legibly as an enabled one.
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, colour(back_));
        pal.setColor(g, QPalette::Text, colour(fore_));
    }
    setPalette(pal);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // Unlike Clickable, no press is recorded: any left release inside the box raises Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

// ---------------------------------------------------------------- Shape and Line

Shape::Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind)
    : QWidget(parent), Control(this, false), kind_(kind) {
    initControl(name, left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Giving a colour also turns filling on.
void Shape::setFill(quint32 c) {
    fill_ = c;
    filled_ = true;
    update();
}

void Shape::setNoFill() {
    filled_ = false;
    update();
}

void Shape::setBorder(quint32 c, int widthPixels) {
    border_ = c;
    borderWidth_ = widthPixels;
    hasBorder_ = true;
    update();
}

void Shape::setNoBorder() {
    hasBorder_ = false;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only plain rectangles are drawn without antialiasing, keeping their edges sharp.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    // The rectangle shrinks by half the pen width, so the stroke falls inside the box: a 4-pixel
    // border is centred 2 pixels in and covers pixels 0 to 4 from the edge.
    const qreal inset = hasBorder_ ? borderWidth_ / 2.0 : 0;
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Circle) {
        // A circle takes the largest centred square, so a 100 by 60 box gives a circle 60 across
        // in its middle.
        const qreal d = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    if (hasBorder_) {
        QPen pen(colour(border_), borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(filled_ ? QBrush(colour(fill_)) : QBrush(Qt::NoBrush));
    switch (kind_) {
    case Rectangle:
        // A 1-pixel border is pulled in by one more pixel at right and bottom, keeping the aliased
        // outline inside the widget.
        if (hasBorder_ && borderWidth_ == 1) r.adjust(0, 0, -1, -1);
        p.drawRect(r);
        break;
    case RoundedRectangle: {
        // The corner radius is a sixth of the shorter side: a 60 by 30 shape gets corners of
        // radius 5.
        const qreal radius = qMin(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Circle:
    // An oval fills the whole inset box, whatever its proportions.
    case Oval: p.drawEllipse(r); break;
    }
}

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels, quint32 c)
    : QWidget(parent), Control(this, false), x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(widthPixels), colour_(c) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The widget is the line's box, with room for its width and round caps.
    const int pad = (widthPixels + 1) / 2 + 1;
    const double padTwips = twips(pad);
    // The box starts one pad before the smaller end point. Its size is the distance between the
    // ends plus a pad on both sides and one pixel, so a horizontal line of width 1 gets a box 2 +
    // 2 + 1 = 5 pixels tall.
    initControl(name, qMin(x1, x2) - padTwips, qMin(y1, y2) - padTwips,
                std::abs(x2 - x1) + 2 * padTwips + TwipsPerPixel, std::abs(y2 - y1) + 2 * padTwips + TwipsPerPixel);
}

void Line::setBorderColor(quint32 c) {
    colour_ = c;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(colour_), width_, Qt::SolidLine, Qt::RoundCap));
    // The end points are in container twips; subtracting the box's own pixel origin turns them
    // into widget coordinates.
    const QPoint o(px(Left()), px(Top()));
    // A line of odd width is centred on the middle of its pixels, so a straight one covers whole
    // rows (or columns): a wire 3 pixels wide is three sharp rows, not two and two halves.
    const QPointF half = width_ % 2 ? QPointF(0.5, 0.5) : QPointF();
    // Even widths get no shift: a 2-pixel line on a pixel boundary already covers two whole rows.
    p.drawLine(QPointF(QPoint(px(x1_), px(y1_)) - o) + half, QPointF(QPoint(px(x2_), px(y2_)) - o) + half);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QWidget(parent), Control(this, true) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void Frame::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole rectangle is filled; a frame has no border and its inner origin stays at (0,0).
    p.fillRect(rect(), colour(back_));
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                       BorderStyle border)
    : QWidget(parent), Control(this, true), border_(border) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void PictureBox::setPicture(const QString& name, QSize pixelSize) {
    picture_ = name;
    pictureSize_ = pixelSize;
    update();
}

// The border is taken off twice: with Fixed3D, the inner width is Width less two borders of 2
// pixels, converted to twips.
double PictureBox::ScaleWidth() const { return Width() - 2 * twips(borderPixels()); }
double PictureBox::ScaleHeight() const { return Height() - 2 * twips(borderPixels()); }

// Child controls read this in applyGeometry, which places them inside the border.
QPoint PictureBox::clientOrigin() const { return {borderPixels(), borderPixels()}; }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, colour(back_));
    const int b = borderPixels();
    if (!picture_.isEmpty()) {
        p.save();
        // Clipped to the inner area, so a picture larger than the box never covers the border,
        // which is painted after it.
        p.setClipRect(r.adjusted(b, b, -b, -b));
        p.drawPixmap(QPoint(b, b), pictures::get(picture_, pictureSize_, devicePixelRatioF()));
        p.restore();
    }
    if (border_ == BorderStyle::Fixed3D) {
        // Sunken: grey and black above and left, white and light grey below and right.
        const QColor shadow(128, 128, 128), dark(0, 0, 0), light(255, 255, 255), face(212, 208, 200);
        // Draws one rectangle's top and left edges in one colour and its bottom and right edges in
        // the other.
        auto frame = [&p](QRect q, QColor topLeft, QColor bottomRight) {
            p.setPen(topLeft);
            p.drawLine(q.topLeft(), q.topRight());
            p.drawLine(q.topLeft(), q.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(q.bottomLeft(), q.bottomRight());
            p.drawLine(q.topRight(), q.bottomRight());
        };
        // The outer ring is shadow over light and the inner ring is black over the face colour,
        // giving a sunken border 2 pixels deep.
        frame(r, shadow, light);
        frame(r.adjusted(1, 1, -1, -1), dark, face);
    }
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QProgressBar(parent), Control(this, true) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace zolp
