#pragma once
// A child at the keyboard for a day: random clicks, double clicks, drags, keys and typed texts on the
// program's visible windows, with the timers moved on between them, and after every event the checks
// that no warning came, no handler took too long (when a limit is set), the visible window still
// offers a way on, and every window's own self-check holds. Everything is seeded: a run can be played
// again event by event, and a failing run is shrunk to a short sequence that still fails.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace aap {

// One thing the child does, described by names and places so that it can be played again in a new
// run of the program (where the widgets are other objects).
struct Gebeurtenis {
    enum Soort { Klik, Dubbelklik, Sleep, Toets, Typ, Wacht };
    Soort soort = Wacht;
    QString venster;  // the window it happens in
    QString doel;     // a control of that window, or empty: a place in the window itself
    QPointF plek;     // where in the control (or window), as fractions of its width and height
    QString doel2;    // a drag's end: a control, empty for a place in the window, "buiten" outside
    QPointF plek2;
    int toets = 0;
    int modifiers = 0;
    QString tekst;
    int ms = 0;      // the timers move on by this much after the event
    int msOpen = 0;  // a message box the event raises stays open this long, the timers going on

    QString beschrijving() const;
};

struct Instellingen {
    std::uint64_t zaad = 1;
    long gebeurtenissen = 20000;
    // Processor time one event may take. Unset, the time is only measured and the slowest event
    // reported: it depends on the machine and on what else runs on it, so only a run by hand (a
    // benchmark, in a release build) sets a limit.
    std::optional<double> grensMs;
    long rssElke = 0;       // print the resident memory every so many events (0: never)
    bool opwarmen = false;  // open every window once before the run (pictures and fonts loaded)
    // The program is never ended: when the closing window asks for the end, the run goes on in the
    // same program (the frame's menu leads back), as one long day at one classroom computer. Without
    // it, each end starts the program afresh.
    bool eenLeven = false;
    bool stil = false;
};

struct Fout {
    long bijGebeurtenis = 0;  // its number in the run
    QString wat;
};

class Aap {
public:
    explicit Aap(const Instellingen& instellingen);
    // Plays the whole run; the first fault ends it.
    std::optional<Fout> speel();
    // Plays a given sequence from a fresh start of the program; the first fault ends it.
    std::optional<Fout> speelNa(const std::vector<Gebeurtenis>& reeks);
    // The events of the current life of the program (since its last start), up to a fault.
    const std::vector<Gebeurtenis>& leven() const { return leven_; }
    std::uint64_t levenZaad() const { return levenZaad_; }
    // The shortest sequence found that still fails with the same kind of fault.
    std::vector<Gebeurtenis> verklein(std::vector<Gebeurtenis> reeks, const Fout& fout, int pogingen = 400);

    long afgespeeld() const { return afgespeeld_; }
    // Closes the program's windows, so that a leak check at the end sees only what was lost.
    void ruimOp();
    long levens() const { return levens_; }
    // The most processor time one event (or one slice of timer ticks) took, and what it was.
    double traagste() const { return traagste_; }
    QString traagsteWat() const { return traagsteWat_; }

private:
    void startProgramma(std::uint64_t zaad);
    Gebeurtenis bedenk();
    // Plays one event; returns a fault if a check fails after it.
    std::optional<Fout> doe(const Gebeurtenis& g, long nummer);
    std::optional<QString> controleer() const;

    Instellingen inst_;
    std::uint64_t toestand_;
    std::uint64_t levenZaad_ = 0;
    std::vector<Gebeurtenis> leven_;
    long afgespeeld_ = 0;
    long levens_ = 0;
    double traagste_ = 0;
    QString traagsteWat_;
    std::uint64_t volgend();
    int getal(int n) { return int(volgend() % std::uint64_t(n)); }
    double fractie() { return double(volgend() >> 11) / double(1ull << 53); }
};

}  // namespace aap
