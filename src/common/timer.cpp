#include "timer.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace zolp {

namespace {

struct Stepped {
    bool on = false;
    qint64 now = 0;
    quint64 nextOrder = 0;
    std::vector<QPointer<Timer>> timers;  // every timer that exists
};

Stepped& state() {
    static Stepped s;
    return s;
}

}  // namespace

// The stepped clock's side of the timers.
class SteppedClock {
public:
    static void restartAll() {
        for (const QPointer<Timer>& t : state().timers)
            if (t) t->restart();
    }
    static void advance(qint64 ms);
};

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled) {
    setObjectName(name);
    state().timers.push_back(this);
    restart();
}

Timer::~Timer() {
    auto& all = state().timers;
    std::erase_if(all, [this](const QPointer<Timer>& t) { return !t || t == this; });
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::stop() {
    if (platform_) platform_->stop();
    due_ = 0;
}

void Timer::restart() {
    stop();
    if (!running()) return;
    Stepped& s = state();
    if (s.on) {
        due_ = s.now + interval_;
        order_ = s.nextOrder++;
        return;
    }
    if (!platform_) {
        platform_ = new QTimer(this);
        // The default coarse timer may fire up to 5 % late, which adds up over a long countdown.
        platform_->setTimerType(Qt::PreciseTimer);
        connect(platform_, &QTimer::timeout, this, &Timer::fire);
    }
    platform_->start(interval_);
}

void Timer::fire() { emit Tick(); }

void SteppedClock::advance(qint64 ms) {
    Stepped& s = state();
    Q_ASSERT_X(s.on, "timers::advance", "the stepped clock is not in use");
    const qint64 target = s.now + ms;
    for (;;) {
        // The next tick: the earliest due, the earlier started first on a tie. A handler may start,
        // stop or delete timers, so the list is searched again after every tick.
        Timer* next = nullptr;
        for (const QPointer<Timer>& t : s.timers) {
            if (!t || !t->running() || t->due_ > target) continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)) next = t;
        }
        if (!next) break;
        s.now = std::max(s.now, next->due_);
        next->due_ += next->interval_;
        next->fire();
    }
    s.now = std::max(s.now, target);
}

namespace timers {

void useSteppedClock() {
    state().on = true;
    state().now = 0;
    SteppedClock::restartAll();
}

void useRealClock() {
    state().on = false;
    SteppedClock::restartAll();
}

bool stepped() { return state().on; }

qint64 now() { return state().now; }

void advance(qint64 ms) { SteppedClock::advance(ms); }

}  // namespace timers

}  // namespace zolp
