/*
 * Drives the program as a seeded random child and checks it after every event. bedenk draws an
 * event from the Aap's own generator, doe plays it through QTest on the window's native handle and
 * then moves the stepped timers on in slices, and controleer looks for warnings, failed
 * self-checks and windows with no way on. The file-level globals meldingen, geeindigd and msOpen
 * link the program's handlers, installed in the constructor, to doe and controleer. speel runs
 * whole lives of the program, speelNa replays a recorded life from its seed, and verklein shrinks
 * a failing replay by removing chunks.
 */
#include "aap.h"

#include "app/vensters.h"
#include "common/application.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/random.h"
#include "common/services.h"
#include "common/timer.h"
#include "shell/MDIForm2.h"

#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace aap {

namespace {

// ---------------------------------------------------------------- what the program says

QStringList& meldingen() {
    // Collects every warning that luister lets through; startProgramma and the warm-up clear it,
    // and controleer turns any entry into a fault.
    static QStringList m;
    return m;
}

// Installed as Qt's message handler, so every message the program and Qt emit passes through here
// before anything is recorded.
void luister(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    // The offscreen platform cannot raise or size-hint windows; those warnings say nothing.
    if (msg.contains(QLatin1String("does not support")) || msg.contains(QLatin1String("propagateSizeHints"))) return;
    // The test library's own remark on a drag that ends outside the window.
    if (msg.contains(QLatin1String("occurs outside target window"))) return;
    // Debug and info output is never a fault; only warnings, critical and fatal messages are kept.
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    meldingen() << msg;
    // A fatal message prints and aborts the process at once, so the run ends here rather than in
    // controleer.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(msg));
        std::abort();
    }
}

// The program's draws, seeded by the run: a run plays again exactly.
class Zaadbron : public zolp::RandomSource {
public:
    explicit Zaadbron(std::uint64_t zaad) : s_(zaad) {}
    // Changing the state with a fixed XOR keeps the program's later draws a function of the run's
    // seed, so a replay meets the same numbers.
    void reseed() override { s_ ^= 0x5851F42D4C957F2Dull; }
    // Adds a fixed step to the state and mixes the result with shifts and multiplications; the
    // same steps drive Aap::volgend.
    float next() override {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Keeps the top 24 bits and divides by 2^24, giving a value from 0 up to
        // 16777215/16777216, always below 1.
        return float((z ^ (z >> 31)) >> 40) / float(1u << 24);
    }

private:
    std::uint64_t s_;
};

// Processor time of the calling thread in milliseconds, so time spent waiting or in other
// processes does not count towards an event.
double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Set by the program-end handler; doe stops moving timers, controleer skips its window checks, and
// speel either clears it or starts a new program.
bool geeindigd = false;
// Copied from the event by doe before it is played; the message-box handler reads it when a box
// comes up.
int msOpen = 0;  // how long the next message box stays open

// Only forms that already exist and are shown, in the order Forms::names gives; no form is created
// here.
std::vector<zolp::Form*> zichtbareVensters() {
    std::vector<zolp::Form*> v;
    for (const QString& naam : zolp::Forms::names())
        if (zolp::Form* f = zolp::Forms::existing(naam); f && f->isShown()) v.push_back(f);
    return v;
}

// A control the child can reach: on screen and taking the mouse.
bool bereikbaar(QWidget* w) {
    const zolp::Control* c = zolp::asControl(w);
    // asControl yields null for widgets that are not program controls, so those are never
    // reachable.
    return c && w->isVisible() && w->isEnabled() && c->takesMouse();
}

QString soortNaam(Gebeurtenis::Soort s) {
    switch (s) {
    case Gebeurtenis::Klik: return QStringLiteral("klik");
    case Gebeurtenis::Dubbelklik: return QStringLiteral("dubbelklik");
    case Gebeurtenis::Sleep: return QStringLiteral("sleep");
    case Gebeurtenis::Toets: return QStringLiteral("toets");
    case Gebeurtenis::Typ: return QStringLiteral("typ");
    case Gebeurtenis::Wacht: return QStringLiteral("wacht");
    }
    return {};
}

// The kind of a fault, for shrinking: the words before the first colon.
QString soortFout(const QString& wat) { return wat.section(QLatin1Char(':'), 0, 0); }

}  // namespace

// For example a click gives "klik in <window> op <control> (0.50, 0.50), dan 120 ms"; a wait gives
// only "wacht 300 ms".
QString Gebeurtenis::beschrijving() const {
    QString s = soortNaam(soort);
    if (soort == Wacht) return s + QStringLiteral(" %1 ms").arg(ms);
    s += QStringLiteral(" in %1").arg(venster);
    if (soort == Klik || soort == Dubbelklik || soort == Sleep)
        s += QStringLiteral(" op %1 (%2, %3)")
                 .arg(doel.isEmpty() ? QStringLiteral("het venster") : doel)
                 .arg(plek.x(), 0, 'f', 2)
                 .arg(plek.y(), 0, 'f', 2);
    if (soort == Sleep)
        s += QStringLiteral(" naar %1 (%2, %3)")
                 .arg(doel2.isEmpty() ? QStringLiteral("het venster") : doel2)
                 .arg(plek2.x(), 0, 'f', 2)
                 .arg(plek2.y(), 0, 'f', 2);
    if (soort == Toets) s += QStringLiteral(" %1").arg(QKeySequence(toets | modifiers).toString());
    if (soort == Typ) s += QStringLiteral(" '%1'").arg(tekst.left(40));
    s += QStringLiteral(", dan %1 ms").arg(ms);
    return s;
}

// The message handler goes in before initApplication, so warnings raised while the application and
// forms are set up are caught too. toestand_ drives event choice only; the program's draws come
// from Zaadbron.
Aap::Aap(const Instellingen& instellingen) : inst_(instellingen), toestand_(instellingen.zaad) {
    qInstallMessageHandler(luister);
    zolp::initApplication();
    zolp::registerAllForms();
    zolp::msgbox::setHandler([](const zolp::msgbox::Shown&) {
        // The box stays "open" a while: the timers go on meanwhile, as in the program.
        if (msOpen > 0) zolp::timers::advance(msOpen);
    });
    zolp::programEnd::setHandler([] { geeindigd = true; });
}

// Each call advances the event state by one step; getal takes it modulo n and fractie keeps its
// top 53 bits as a value in [0, 1).
std::uint64_t Aap::volgend() {
    std::uint64_t z = (toestand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Aap::startProgramma(std::uint64_t zaad) {
    // Old forms are destroyed and pending events processed first, so deferred deletions finish
    // before the new life begins.
    zolp::Forms::destroyAll();
    QCoreApplication::processEvents();
    geeindigd = false;
    msOpen = 0;
    meldingen().clear();
    zolp::timers::useSteppedClock();
    // The program's draws get their own seeded source and the clock is fixed, so a life started
    // with the same seed behaves the same way.
    zolp::setRandomSource(std::make_unique<Zaadbron>(zaad));
    zolp::clock::setFixed(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    // Remembered so that speelNa can restart this very life; leven_ starts empty and levens_
    // counts the starts.
    levenZaad_ = zaad;
    leven_.clear();
    ++levens_;
    zolp::Forms::get<MDIForm2>().Show();
    QCoreApplication::processEvents();
}

Gebeurtenis Aap::bedenk() {
    Gebeurtenis g;
    const int r = getal(100);
    // About 70% of events wait up to 299 ms, 25% wait 300 to 1999 ms, and 5% wait 2000 to 14999;
    // for example r = 72 gives 300 + getal(1700).
    g.ms = r < 70 ? getal(300) : r < 95 ? 300 + getal(1700) : 2000 + getal(13000);
    const std::vector<zolp::Form*> vensters = zichtbareVensters();
    zolp::Form* actief = zolp::Forms::active();
    zolp::Form* f = nullptr;
    // The active window is chosen four times in five when it is shown; otherwise any visible
    // window is drawn, the active one included.
    if (actief && actief->isShown() && getal(10) < 8) f = actief;
    else if (!vensters.empty()) f = vensters[size_t(getal(int(vensters.size())))];
    const int soort = getal(100);
    // With no window on screen, or in 5 of 100 draws, the event stays a Wacht with an empty window
    // name, so doe only moves the timers.
    if (!f || soort < 5) return g;  // Wacht
    g.venster = f->objectName();

    std::vector<QWidget*> alles, raak;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!zolp::asControl(w) || !w->isVisible()) continue;
        alles.push_back(w);
        if (bereikbaar(w)) raak.push_back(w);
    }
    // When k is below 80 and raak has members, the target comes from raak; otherwise from all
    // visible controls. Below 90 it lands inside the middle 80% of the control, away from its
    // edges; otherwise the target is left empty and the point is anywhere in the window.
    const auto kiesDoel = [&](QString& doel, QPointF& plek) {
        const int k = getal(100);
        const std::vector<QWidget*>& lijst = k < 80 && !raak.empty() ? raak : alles;
        if (k < 90 && !lijst.empty()) {
            doel = lijst[size_t(getal(int(lijst.size())))]->objectName();
            plek = QPointF(0.1 + 0.8 * fractie(), 0.1 + 0.8 * fractie());
        } else {
            doel.clear();
            plek = QPointF(fractie(), fractie());
        }
    };

    // Draws 0 to 4 wait, 5 to 49 click (one in ten a double click), 50 to 71 drag, 72 to 87 key
    // press, and 88 to 99 typing.
    if (soort < 50) {
        g.soort = getal(10) == 0 ? Gebeurtenis::Dubbelklik : Gebeurtenis::Klik;
        kiesDoel(g.doel, g.plek);
    } else if (soort < 72) {
        g.soort = Gebeurtenis::Sleep;
        std::vector<QWidget*> sleepbaar;
        for (QWidget* w : raak)
            if (auto* p = qobject_cast<zolp::Picture*>(w); p && p->autoDrag()) sleepbaar.push_back(w);
        // Half the time, when auto-drag pictures are reachable, the drag starts at the centre of
        // one of them.
        if (!sleepbaar.empty() && getal(2) == 0) {
            g.doel = sleepbaar[size_t(getal(int(sleepbaar.size())))]->objectName();
            g.plek = QPointF(0.5, 0.5);
        } else {
            kiesDoel(g.doel, g.plek);
        }
        if (getal(10) == 0) {
            g.doel2 = QStringLiteral("buiten");
            // One drag in ten ends outside the window: x from -0.2 to 1.2 of its width, y just
            // above or just below it.
            g.plek2 = QPointF(-0.2 + 1.4 * fractie(), getal(2) ? -0.1 : 1.1);
        } else {
            kiesDoel(g.doel2, g.plek2);
        }
    } else if (soort < 88) {
        g.soort = Gebeurtenis::Toets;
        static const int toetsen[] = {Qt::Key_0,       Qt::Key_1,      Qt::Key_5,         Qt::Key_9,     Qt::Key_A,
                                      Qt::Key_Z,       Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Space, Qt::Key_Tab,
                                      Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left,  Qt::Key_S};
        g.toets = toetsen[getal(int(std::size(toetsen)))];
        // Ctrl always goes with S, and with any other key once in 20 draws.
        if (g.toets == Qt::Key_S || getal(20) == 0) g.modifiers = int(Qt::ControlModifier);
    } else {
        g.soort = Gebeurtenis::Typ;
        static const QStringList vreemd = {QStringLiteral("\u0661\u0662"), QStringLiteral("\u00bd"),
                                           QStringLiteral("\u20ac5"),      QStringLiteral("\u00b3"),
                                           QStringLiteral("\u2212\u0037"), QStringLiteral("\u0663\u0664\u0665"),
                                           QStringLiteral("\U0001F600"),   QStringLiteral("\u00a0")};
        const int t = getal(100);
        // For t below 30 this gives 0 to 99, for 30 to 59 it gives 0 to 1999; 60 to 69 give an
        // empty text, 70 to 79 a run of 200 to 499 sevens, 80 to 89 a non-ASCII text, and the rest
        // mixed separators.
        if (t < 60) g.tekst = QString::number(getal(t < 30 ? 100 : 2000));
        else if (t < 70) g.tekst = QString();
        else if (t < 80) g.tekst = QString(200 + getal(300), QLatin1Char('7'));
        else if (t < 90) g.tekst = vreemd[getal(int(vreemd.size()))];
        else g.tekst = QStringLiteral("twee, 1.000 ; -,e+");
    }
    // In 7 of 10 events no message box stays open; in the others it stays 100 to 3099 ms.
    g.msOpen = getal(10) < 7 ? 0 : 100 + getal(3000);
    return g;
}

std::optional<Fout> Aap::doe(const Gebeurtenis& g, long nummer) {
    const double begin = processorMs();
    // Stays -1 unless characters are typed; then the slowest single key counts, not the whole
    // text.
    double langsteToets = -1;  // a typed text is a key press per character, each a handler of its own
    msOpen = g.msOpen;
    zolp::Form* f = g.venster.isEmpty() ? nullptr : zolp::Forms::existing(g.venster);
    if (f && f->isShown()) {
        QWidget* top = f->window();
        QWindow* win = top->windowHandle();
        // Finds the target by object name, because a replay meets new widget objects. For example
        // plek (0.5, 0.5) on an 80 by 40 control gives (40, 20) inside it, which is then mapped
        // into top-level coordinates. Hidden or missing targets clear gevonden.
        const auto plaats = [&](const QString& doel, QPointF plek, bool* gevonden) -> QPoint {
            QWidget* w = doel.isEmpty() ? static_cast<QWidget*>(f) : f->findChild<QWidget*>(doel);
            *gevonden = w && w->isVisible();
            if (!*gevonden) return {};
            return w->mapTo(top, QPoint(int(plek.x() * w->width()), int(plek.y() * w->height())));
        };
        bool ok = false;
        switch (g.soort) {
        case Gebeurtenis::Klik:
        case Gebeurtenis::Dubbelklik: {
            const QPoint p = plaats(g.doel, g.plek, &ok);
            if (ok && win) {
                if (g.soort == Gebeurtenis::Klik) QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, p);
                else QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, p);
            }
            break;
        }
        case Gebeurtenis::Sleep: {
            const QPoint van = plaats(g.doel, g.plek, &ok);
            if (!ok || !win) break;
            QPoint naar;
            if (g.doel2 == QLatin1String("buiten")) {
                naar = QPoint(int(g.plek2.x() * top->width()), int(g.plek2.y() * top->height()));
            } else {
                bool ok2 = false;
                naar = plaats(g.doel2, g.plek2, &ok2);
                // When the drop target is gone or hidden, the drag still moves 30 pixels right and
                // 30 pixels down from its start.
                if (!ok2) naar = van + QPoint(30, 30);
            }
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, van);
            // Six moves end exactly on the drop point; for example from (0, 0) to (60, 30) they go
            // (10, 5), (20, 10) and so on up to (60, 30).
            for (int i = 1; i <= 6; ++i) QTest::mouseMove(win, van + (naar - van) * i / 6);
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, naar);
            break;
        }
        case Gebeurtenis::Toets:
            if (win) QTest::keyClick(win, Qt::Key(g.toets), Qt::KeyboardModifiers(g.modifiers));
            break;
        case Gebeurtenis::Typ:
            // Typing happens only when a line edit in this same top-level window has focus;
            // otherwise the event does nothing but wait.
            if (auto* vak = qobject_cast<QLineEdit*>(QApplication::focusWidget()); vak && vak->window() == top) {
                for (const QChar c : g.tekst) {
                    const double t = processorMs();
                    QKeyEvent in(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(vak, &in);
                    QKeyEvent uit(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(vak, &uit);
                    langsteToets = std::max(langsteToets, processorMs() - t);
                }
            }
            break;
        case Gebeurtenis::Wacht: break;
        }
    }
    QCoreApplication::processEvents();
    // The measured time includes the event processing above unless characters were typed.
    const double duur = langsteToets >= 0 ? langsteToets : processorMs() - begin;
    ++afgespeeld_;
    if (duur > traagste_) {
        traagste_ = duur;
        traagsteWat_ = g.beschrijving();
    }
    if (inst_.grensMs && duur > *inst_.grensMs)
        return Fout{
            nummer,
            QStringLiteral("traag: %1 took %2 ms of processor time").arg(g.beschrijving()).arg(duur, 0, 'f', 1)};
    // Checked before any timer moves, so a fault is charged to the event itself.
    if (auto wat = controleer()) return Fout{nummer, *wat};

    // The timers move on, a tenth of a second at a time, each slice within the limit (if any) as well.
    for (int rest = g.ms; rest > 0 && !geeindigd; rest -= 100) {
        const double t = processorMs();
        zolp::timers::advance(std::min(rest, 100));
        QCoreApplication::processEvents();
        const double d = processorMs() - t;
        if (d > traagste_) {
            traagste_ = d;
            traagsteWat_ = QStringLiteral("timer ticks after ") + g.beschrijving();
        }
        if (inst_.grensMs && d > *inst_.grensMs)
            return Fout{
                nummer,
                QStringLiteral("traag: the timers' ticks after %1 took %2 ms").arg(g.beschrijving()).arg(d, 0, 'f', 1)};
        if (auto wat = controleer()) return Fout{nummer, *wat};
    }
    return std::nullopt;
}

std::optional<QString> Aap::controleer() const {
    // Warnings are reported even after the program has ended; every other check is skipped then.
    if (!meldingen().isEmpty()) return QStringLiteral("melding: ") + meldingen().join(QStringLiteral(" | "));
    if (geeindigd) return std::nullopt;
    for (const QString& naam : zolp::Forms::names()) {
        zolp::Form* f = zolp::Forms::existing(naam);
        if (!f || !f->isLoaded()) continue;
        // Only loaded forms are asked, and a non-empty answer is the fault text.
        const QString fout = f->zelfcontrole();
        if (!fout.isEmpty()) return QStringLiteral("zelfcontrole: %1: %2").arg(naam, fout);
    }
    auto& frame = zolp::Forms::get<MDIForm2>();
    // The frame alone counts as something on screen only when it reports itself in use; any other
    // visible window counts as well.
    bool iets = frame.inUse();
    for (zolp::Form* f : zichtbareVensters()) {
        if (f == &frame) continue;
        iets = true;
        if (f->objectName() == QLatin1String("frminfo")) continue;  // it ends the program by itself
        bool uitweg = false;
        // One visible, enabled button or one auto-drag picture is enough for the window to offer a
        // way on.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            if (qobject_cast<zolp::Button*>(w)) uitweg = true;
            else if (auto* p = qobject_cast<zolp::Picture*>(w); p && p->autoDrag()) uitweg = true;
            if (uitweg) break;
        }
        if (!uitweg)
            return QStringLiteral("doodlopend: %1 offers no visible, enabled button or block").arg(f->objectName());
    }
    if (!iets) return QStringLiteral("doodlopend: no window on screen but the locked frame");
    return std::nullopt;
}

void Aap::ruimOp() {
    zolp::Forms::destroyAll();
    QCoreApplication::processEvents();
}

std::optional<Fout> Aap::speel() {
    startProgramma(volgend());
    if (inst_.opwarmen) {
        // Every exercise and drill window once, so that what the memory does afterwards is the
        // run's, not first loads (pictures, fonts, each window's backing store).
        const QStringList shell = {"MDIForm2", "frmmecenaat1", "frmbasis", "frminfo"};
        for (const QString& naam : zolp::Forms::names()) {
            if (shell.contains(naam)) continue;
            zolp::Form* f = zolp::Forms::byName(naam);
            f->Show();
            QCoreApplication::processEvents();
            f->Hide();
        }
        zolp::Forms::get<MDIForm2>().Show();
        // Warnings from the warm-up are dropped, so they do not fail the first event.
        meldingen().clear();
    }
    for (long i = 0; i < inst_.gebeurtenissen; ++i) {
        if (geeindigd) {
            // In one life the end is ignored and play goes on; otherwise a new life starts with
            // the next seed from the event generator.
            if (inst_.eenLeven) geeindigd = false;
            else startProgramma(volgend());
        }
        const Gebeurtenis g = bedenk();
        // A memory run keeps no history: it would be the run's own growth.
        if (inst_.rssElke == 0) leven_.push_back(g);
        // The event number i counts across lives, so a fault's number is its place in the whole
        // run.
        if (auto fout = doe(g, i)) return fout;
        if (inst_.rssElke > 0 && (i + 1) % inst_.rssElke == 0) {
            long paginas = 0, rss = 0;
            // The second field of statm is the resident size in pages, multiplied by the page size
            // below.
            if (FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld %ld", &paginas, &rss) != 2) rss = 0;
                std::fclose(f);
            }
            // uordblks plus hblkhd counts bytes held in the heap arena and in separately mapped
            // blocks.
            const struct mallinfo2 heap = mallinfo2();
            // The resident memory split as the kernel counts it: anonymous (the heap and the like) and
            // mapped files (fonts, libraries).
            long anon = 0, bestand = 0;
            if (FILE* f = std::fopen("/proc/self/status", "r")) {
                char regel[256];
                while (std::fgets(regel, sizeof regel, f)) {
                    // Every line is tried against both formats; only the matching line sets its
                    // value, given in kB and divided by 1024 below.
                    std::sscanf(regel, "RssAnon: %ld", &anon);
                    std::sscanf(regel, "RssFile: %ld", &bestand);
                }
                std::fclose(f);
            }
            std::printf(
                "after %ld events: resident %.1f MB (anonymous %.1f, files %.1f), heap in use %.2f MB (%ld runs of "
                "the program)\n",
                i + 1, double(rss) * double(sysconf(_SC_PAGESIZE)) / 1048576.0, double(anon) / 1024.0,
                double(bestand) / 1024.0, double(heap.uordblks + heap.hblkhd) / 1048576.0, levens_);
            std::fflush(stdout);
        }
    }
    return std::nullopt;
}

// Restarts from the recorded seed, which also empties leven_, so after a replay leven() holds just
// the events played in it.
std::optional<Fout> Aap::speelNa(const std::vector<Gebeurtenis>& reeks) {
    startProgramma(levenZaad_);
    std::optional<Fout> uit;
    for (size_t i = 0; i < reeks.size() && !uit; ++i) {
        // A replay that ends the program stops there, without a fault unless one came earlier.
        if (geeindigd) break;
        leven_.push_back(reeks[i]);
        uit = doe(reeks[i], long(i));
    }
    return uit;
}

// Removes chunks while the sequence still fails with the same kind of fault. For example, 10
// events with stukken 2 give chunks of 5: first the last five are kept alone, then the first five.
// If neither fails, stukken becomes 4 and the chunks hold 3, 3, 3 and 1 events.
std::vector<Gebeurtenis> Aap::verklein(std::vector<Gebeurtenis> reeks, const Fout& fout, int pogingen) {
    const QString soort = soortFout(fout.wat);
    const auto faalt = [&](const std::vector<Gebeurtenis>& r) {
        const std::optional<Fout> f = speelNa(r);
        return f && soortFout(f->wat) == soort;
    };
    // One replay is spent up front, outside the pogingen budget, to check that the failure comes
    // back from a fresh start.
    if (!faalt(reeks)) return reeks;  // it does not fail again from a fresh start: keep it whole
    size_t stukken = 2;
    while (reeks.size() >= 2 && pogingen > 0) {
        const size_t stuk = (reeks.size() + stukken - 1) / stukken;
        bool kleiner = false;
        for (size_t begin = 0; begin < reeks.size() && pogingen > 0; begin += stuk) {
            std::vector<Gebeurtenis> zonder(reeks.begin(), reeks.begin() + long(begin));
            zonder.insert(zonder.end(), reeks.begin() + long(std::min(reeks.size(), begin + stuk)), reeks.end());
            // Each replay tried uses one of the budgeted tries, so shrinking ends after at most
            // pogingen attempts plus the first check.
            --pogingen;
            // An empty sequence is never tried, so at least one event always remains.
            if (!zonder.empty() && faalt(zonder)) {
                reeks = std::move(zonder);
                // After a success the chunks grow a little again, but never fewer than two pieces.
                stukken = std::max<size_t>(stukken - 1, 2);
                kleiner = true;
                break;
            }
        }
        if (!kleiner) {
            // When every chunk is already one event and none could go, the sequence cannot shrink
            // further.
            if (stukken >= reeks.size()) break;
            stukken = std::min(reeks.size(), stukken * 2);
        }
    }
    return reeks;
}

}  // namespace aap
