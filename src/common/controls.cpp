#include "controls.h"

#include "dragengine.h"
#include "pictures.h"
#include "units.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace zolp {

namespace {
const char* const ControlKind = "zolpControl";
enum : int { Lightweight = 1, Windowed = 2 };
}  // namespace

void initControl(QWidget* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setProperty(ControlKind, Lightweight);
    moveTwips(w, left, top, width, height);
    w->show();  // visible unless its window hides it; the window itself is still hidden
}

bool isControl(const QWidget* w) { return w->property(ControlKind).toInt() != 0; }

bool isWindowedControl(const QWidget* w) { return w->property(ControlKind).toInt() == Windowed; }

static void markWindowed(QWidget* w) { w->setProperty(ControlKind, Windowed); }

QString arrayName(const QString& name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

void moveTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// ---------------------------------------------------------------- Clickable

void Clickable::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void Clickable::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit Click();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height) : Clickable(parent) {
    initControl(this, name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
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
    if (on) fitToText();
}

void Label::fitToText() {
    const QFontMetrics fm(font());
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, displayText(caption_));
    resize(qMax(1, r.width()), qMax(fm.height(), r.height()));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), colour(back_));
    if (caption_.isEmpty()) return;
    p.setPen(isEnabled() ? colour(fore_) : QColor(128, 128, 128));
    p.drawText(rect(), int(align_ | Qt::AlignTop | Qt::TextWordWrap), displayText(caption_));
}


// ---------------------------------------------------------------- Picture

Picture::Picture(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : Clickable(parent) {
    initControl(this, name, left, top, width, height);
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

void Picture::setAutoDrag(bool on) {
    if (on == autoDrag_) return;
    autoDrag_ = on;
    if (on) DragEngine::instance().watch(this);
    else DragEngine::instance().unwatch(this);
}

void Picture::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty()) return;
    QPainter p(this);
    const QSize size = stretch_ ? this->size() : pictureSize_;
    p.drawPixmap(QPoint(0, 0), pictures::get(picture_, size, devicePixelRatioF()));
}


// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QPushButton(parent) {
    initControl(this, name, left, top, width, height);
    markWindowed(this);
    setFocusPolicy(Qt::StrongFocus);
    // A plain push button outside a dialog ignores Enter; the windows expect Enter to press it.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &Button::Click);
}

void Button::setCaption(const QString& caption) {
    caption_ = caption;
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

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, colour(back_));

    // A raised bevel, sunken while pressed.
    const QColor light = colour(back_).lighter(160), dark = colour(back_).darker(200);
    p.setPen(down ? dark : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : QColor(0, 0, 0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(down ? light : dark);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    const QRect inner = r.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    const QString text = displayText(caption_);
    const QFontMetrics fm(font());
    const QRect textRect = text.isEmpty() ? QRect()
        : fm.boundingRect(inner, int(Qt::AlignHCenter | Qt::TextWordWrap), text);
    const int contentHeight = (picture_.isEmpty() ? 0 : pictureSize_.height()) + textRect.height();
    int y = inner.top() + (inner.height() - contentHeight) / 2;
    if (!picture_.isEmpty()) {
        const int x = inner.left() + (inner.width() - pictureSize_.width()) / 2;
        p.drawPixmap(QPoint(x, y), pictures::get(picture_, pictureSize_, devicePixelRatioF()));
        y += pictureSize_.height();
    }
    if (!text.isEmpty()) {
        p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawText(QRect(inner.left(), y, inner.width(), textRect.height()),
                   int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic), text);
    }
    if (hasFocus()) {
        QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QLineEdit(parent) {
    initControl(this, name, left, top, width, height);
    markWindowed(this);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setBackColor(quint32 c) {
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour(c));
    setPalette(pal);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

// ---------------------------------------------------------------- Shape and Line

Shape::Shape(QWidget* parent, const QString& name, int left, int top, int width, int height, Kind kind)
    : QWidget(parent), kind_(kind) {
    initControl(this, name, left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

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
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    const qreal inset = hasBorder_ ? borderWidth_ / 2.0 : 0;
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Circle) {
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
        if (hasBorder_ && borderWidth_ == 1) r.adjust(0, 0, -1, -1);
        p.drawRect(r);
        break;
    case RoundedRectangle: {
        const qreal radius = qMin(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Circle:
    case Oval: p.drawEllipse(r); break;
    }
}

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels, quint32 c)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(widthPixels), colour_(c) {
    const int pad = (widthPixels + 1) / 2 + 1;
    const int l = px(qMin(x1, x2)) - pad, t = px(qMin(y1, y2)) - pad;
    const int r = px(qMax(x1, x2)) + pad, b = px(qMax(y1, y2)) + pad;
    setObjectName(name);
    setProperty("zolpControl", 1);
    setGeometry(l, t, r - l + 1, b - t + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    show();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(colour_), width_, Qt::SolidLine, Qt::RoundCap));
    const QPoint o = pos();
    p.drawLine(QPoint(px(x1_), px(y1_)) - o, QPoint(px(x2_), px(y2_)) - o);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(QWidget* parent, const QString& name, int left, int top, int width, int height) : QWidget(parent) {
    initControl(this, name, left, top, width, height);
    markWindowed(this);
    setFocusPolicy(Qt::NoFocus);
}

void Frame::setBackColor(quint32 c) {
    back_ = c;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour(back_));
}

QTimer* makeTimer(QObject* parent, const QString& name, int intervalMs) {
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setInterval(intervalMs);
    // The default coarse timer may fire up to 5 % late, which adds up over a long countdown.
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

}  // namespace zolp
