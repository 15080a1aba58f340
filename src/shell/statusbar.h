#pragma once
// A status bar along the bottom of a window: a row of sunken panels, each with a width in twips.
// A text panel shows its text and carries a tag (a string of the window's own use); a date or time
// panel shows the date or time of zolp::clock::now() in Dutch and keeps it current by itself. The bar can tell where a panel lies, so another control can be laid exactly over it.
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/controls.h"
#include "common/timer.h"

namespace zolp {

class StatusBar;

class StatusPanel {
public:
    enum class Style { Text, Date, Time };

    Style style() const { return style_; }
    // What the panel shows: its own text, or for a date or time panel the current date or time.
    QString Text() const;
    void setText(const QString& text);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // In twips. A panel is never narrower than its minimum width.
    int Width() const { return width_; }
    void setWidth(int twips);
    int MinWidth() const { return minWidth_; }
    void setMinWidth(int twips);

private:
    friend class StatusBar;
    StatusPanel(StatusBar* bar, Style style, int width) : bar_(bar), style_(style), width_(width) {}
    StatusBar* bar_;
    Style style_;
    QString text_;
    QString tag_;
    int width_;
    int minWidth_ = 0;
};

// A panel's rectangle in pixels relative to the bar's client area. right and bottom lie just past
// the panel, so right - left is its width and bottom - top its height.
struct PanelRect {
    int left, top, right, bottom;
    bool operator==(const PanelRect&) const = default;
    QRect toQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

class StatusBar : public QWidget, public Control {
    Q_OBJECT
public:
    // Placed in twips like every control.
    StatusBar(QWidget* parent, const QString& name, int left, int top, int width, int height);
    ~StatusBar() override;

    // Adds a panel at the right end; width in twips, the minimum width the same.
    StatusPanel& addPanel(StatusPanel::Style style, int widthTwips, const QString& text = QString());
    // Panels are numbered from 1, left to right, as the window designs count them.
    StatusPanel& Panels(int number) { return *panels_.at(size_t(number - 1)); }
    const StatusPanel& Panels(int number) const { return *panels_.at(size_t(number - 1)); }
    int panelCount() const { return int(panels_.size()); }

    // The rectangle of a panel, counted from 0 (the first panel is 0).
    PanelRect panelRect(int index) const;

    // Reads the clock and repaints the date and time panels when what they show has changed; a
    // timer of the bar calls it every second. Dates and times are written in Dutch.
    void refreshClock();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    friend class StatusPanel;
    int indexOf(const StatusPanel* panel) const;
    std::vector<std::unique_ptr<StatusPanel>> panels_;
    Timer* clock_ = nullptr;
    QString date_, time_;
};

}  // namespace zolp
