/*
 * Implements the status bar and its panels. The bar owns its panels through a vector of unique
 * pointers and lays them out left to right from their twip widths; panelRect turns that into pixel
 * rectangles, which paintEvent draws as sunken boxes with clipped text and which setText uses to
 * repaint one panel. Date and time panels show strings cached on the bar; a one-second timer calls
 * refreshClock, which repaints only when those strings change. Width changes repaint the whole
 * bar, because every later panel moves.
 */
#include "statusbar.h"

#include "common/controls.h"
#include "common/services.h"
#include "common/units.h"

#include "common/datumtijd.h"

#include <QPainter>

namespace zolp {

namespace {
// Space around and between the panels, in pixels: a panel of a 25-pixel bar runs from 2 to 23
// vertically, the first one starts 1 pixel in and the next ones 2 pixels after their neighbour.
constexpr int FirstLeft = 1;
constexpr int Gap = 2;
constexpr int Border = 2;
// The text stands a little inside its sunken panel.
constexpr int TextInset = 3;
}  // namespace

// ---------------------------------------------------------------- StatusPanel

QString StatusPanel::Text() const {
    // Date and time panels ignore text_ entirely and show the bar's cached strings.
    switch (style_) {
    case Style::Date: return bar_->date_;
    case Style::Time: return bar_->time_;
    case Style::Text: break;
    }
    return text_;
}

void StatusPanel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // Only a text panel shows text_, so date and time panels skip the repaint; just this panel's
    // rectangle is redrawn.
    if (style_ == Style::Text) bar_->update(bar_->panelRect(bar_->indexOf(this)).toQRect());
}

void StatusPanel::setWidth(int twips) {
    // Layout uses the larger of width and minimum width, so a width below the minimum changes
    // nothing visible.
    width_ = twips;
    bar_->update();
}

void StatusPanel::setMinWidth(int twips) {
    minWidth_ = twips;
    bar_->update();
}

// ---------------------------------------------------------------- StatusBar

StatusBar::StatusBar(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QWidget(parent), Control(this, true) {
    initControl(name, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
    // A one-second clock; calling refreshClock right away means the first paint already has a date
    // and time.
    clock_ = new Timer(this, QStringLiteral("clock"), 1000);
    connect(clock_, &Timer::Tick, this, &StatusBar::refreshClock);
    refreshClock();
}

StatusBar::~StatusBar() = default;

StatusPanel& StatusBar::addPanel(StatusPanel::Style style, int widthTwips, const QString& text) {
    // The constructor is private, so plain new is used rather than make_unique; heap-allocated
    // panels keep returned references valid as the vector grows.
    panels_.push_back(std::unique_ptr<StatusPanel>(new StatusPanel(this, style, widthTwips)));
    StatusPanel& p = *panels_.back();
    // The minimum equals the initial width, so a later smaller setWidth cannot narrow the panel.
    p.minWidth_ = widthTwips;
    p.text_ = text;
    update();
    return p;
}

int StatusBar::indexOf(const StatusPanel* panel) const {
    for (size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i].get() == panel) return int(i);
    return -1;
}

// Sums the effective widths of the panels before index. Example: if the first panel's width
// converts to 96 pixels, panel 1 starts at 1 + 96 + 2 = 99.
PanelRect StatusBar::panelRect(int index) const {
    int left = FirstLeft;
    for (int i = 0; i < index; ++i) {
        const StatusPanel& p = *panels_.at(size_t(i));
        left += px(qMax(p.width_, p.minWidth_)) + Gap;
    }
    const StatusPanel& p = *panels_.at(size_t(index));
    // right and bottom are exclusive; a 25-pixel bar gives top 2 and bottom 23.
    return {left, Border, left + px(qMax(p.width_, p.minWidth_)), height() - Border};
}

void StatusBar::refreshClock() {
    const QDateTime now = clock::now();
    const QString date = nl::korteDatum(now.date());
    const QString time = nl::korteTijd(now.time());
    // korteTijd shows only hours and minutes, so most ticks change nothing and cause no repaint.
    if (date == date_ && time == time_) return;
    date_ = date;
    time_ = time;
    update();
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor face = colour(syscolour::ButtonFace);
    p.fillRect(rect(), face);
    const QColor shadow = face.darker(150), light = face.lighter(150);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect r = panelRect(i).toQRect();
        // Later panels start further right, so once one starts past the edge none of the rest can
        // show.
        if (r.left() >= width()) break;
        // Sunken: dark above and left, light below and right.
        p.setPen(shadow);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QString text = panels_[size_t(i)]->Text();
        if (text.isEmpty()) continue;
        // The text starts 3 pixels in from the left edge and 1 pixel in on the other sides.
        const QRect inner = r.adjusted(TextInset, 1, -1, -1);
        // Save and restore keep this clip and pen from leaking into the next panel's border.
        p.save();
        p.setClipRect(inner);
        p.setPen(colour(syscolour::ButtonText));
        // No eliding, no trimming: leading blanks move the text to the right.
        p.drawText(inner, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), text);
        p.restore();
    }
}

}  // namespace zolp
