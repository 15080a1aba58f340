#pragma once
// The seams a test must control besides the random draws: reading a typed answer, the clock, the
// message box and the end of the program.
#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

namespace zolp {

// A typed answer read as a number in the Dutch (Belgian) number format: blanks around it, a sign,
// a decimal comma and an exponent are allowed; group separators, NaN and infinities are not.
std::optional<double> leesAntwoord(const QString& text);

namespace clock {
QDateTime now();
// Tests: a set time (an invalid QDateTime gives the system clock back). On the timers' stepped
// clock it moves on as the test advances that clock; otherwise it stands still.
void setFixed(const QDateTime& t);
}  // namespace clock

namespace msgbox {
struct Shown {
    QString text;
    QMessageBox::Icon icon;
    QString title;
};
// Shows a modal message box (timers keep firing meanwhile).
void show(const QString& text, QMessageBox::Icon icon, const QString& title);
// Tests: record instead of showing (nullptr restores the real box).
void setHandler(std::function<void(const Shown&)> handler);
}  // namespace msgbox

namespace programEnd {
// Ends the program at once: the process exits, every window goes with it, no further handler runs.
void request();
// Tests: observe instead of quitting (nullptr restores the real end).
void setHandler(std::function<void()> handler);
}  // namespace programEnd

}  // namespace zolp
