#include "services.h"

#include "timer.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zolp {

std::optional<double> leesAntwoord(const QString& text) {
    static const QLocale locale = [] {
        QLocale l(QLocale::Dutch, QLocale::Belgium);
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace clock {
namespace {
QDateTime& fixed() {
    static QDateTime t;
    return t;
}
qint64& setAt() {  // the stepped clock's reading when the time was set
    static qint64 t = 0;
    return t;
}
}  // namespace
QDateTime now() {
    if (!fixed().isValid()) return QDateTime::currentDateTime();
    // On the stepped clock of the tests the set time moves on with the timers.
    return timers::stepped() ? fixed().addMSecs(timers::now() - setAt()) : fixed();
}
void setFixed(const QDateTime& t) {
    fixed() = t;
    setAt() = timers::stepped() ? timers::now() : 0;
}
}  // namespace clock

namespace msgbox {
namespace {
std::function<void(const Shown&)>& handler() {
    static std::function<void(const Shown&)> h;
    return h;
}
}  // namespace
void show(const QString& text, QMessageBox::Icon icon, const QString& title) {
    if (handler()) return handler()({text, icon, title});
    // The window the child was typing in gets the keyboard back when the box closes (without a
    // window manager nothing else would give it back).
    QPointer<QWidget> terug = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
    if (terug && terug->isVisible()) {
        terug->activateWindow();
        if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
void setHandler(std::function<void(const Shown&)> h) { handler() = std::move(h); }
}  // namespace msgbox

namespace programEnd {
namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
}  // namespace
void request() {
    if (handler()) return handler()();
    // At once: the process ends on the tick that asks for it. Taking every window down first would
    // add a delay that grows with the windows opened and with the load of the machine; the X server
    // takes the windows away with the connection. Nothing is kept, so only the output is flushed.
    std::fflush(nullptr);
    std::_Exit(0);
}
void setHandler(std::function<void()> h) { handler() = std::move(h); }
}  // namespace programEnd

}  // namespace zolp
