#pragma once
// Timers as the windows use them: an Interval in milliseconds and an Enabled flag; a timer fires
// while it is enabled and its interval is above 0 (an interval of 0 never fires), whether its window
// is shown or hidden. In the program they run on precise platform timers, so a long countdown keeps
// its pace. Tests switch them to a stepped clock that only moves when the test says so.
#include <QObject>
#include <QString>

class QTimer;

namespace zolp {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled = true);
    ~Timer() override;

    int Interval() const { return interval_; }
    // A new interval starts the count again from now (if the timer runs).
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a timer that is already enabled changes nothing: its next tick stays where it was.
    void setEnabled(bool on);
    bool running() const { return enabled_ && interval_ > 0; }

signals:
    void Tick();

private:
    friend class SteppedClock;
    void restart();
    void stop();
    void fire();

    int interval_;
    bool enabled_;
    QTimer* platform_ = nullptr;  // the program's clock
    qint64 due_ = 0;              // the stepped clock: when the next tick falls
    quint64 order_ = 0;           // the stepped clock: ticks due at the same moment fire in start order
};

// The clock the timers run on.
namespace timers {
// Tests: from now on, timers (existing and new) run on a stepped clock that starts at 0 ms.
void useSteppedClock();
// Back to the platform's clock (tests, at the end of a test case).
void useRealClock();
bool stepped();
// The stepped clock's time in ms since useSteppedClock().
qint64 now();
// Moves the stepped clock on by ms, firing every tick that falls due on the way, in time order (the
// earlier started first when two fall together). A handler may itself advance the clock (a message
// box that is "open" for a while).
void advance(qint64 ms);
}  // namespace timers

}  // namespace zolp
