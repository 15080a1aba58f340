#pragma once
// The rating at the end of a drill round: from the round score, which bands of the window's band
// table hold, the text and strip colours the rating label ends with, and which pencils are shown.
// Plain logic, no widgets; the drill window lays the result out.
#include "sommen.h"

#include <QString>
#include <vector>

namespace zolp::drills {

// The four rating pencils, in their stacking order from the front: a pencil in front hides every
// pencil behind it.
enum class Potlood { rood, groen, geel, blauw };

// One band of a band table: a test of the score against a bound, and the band's text.
struct Band {
    enum Toets { Groter, Gelijk, Kleiner, Hoogstens, Minstens };  // n > g, n = g, n < g, n <= g, n >= g
    Toets toets;
    int grens;
    const char* tekst;  // UTF-8, every blank part of the text

    bool houdt(int n) const;
};

// A band's look, the same for every window: the strip of the rating label and its pencil.
struct Strook {
    quint32 achterkleur;  // BackColor of the rating label
    quint32 voorkleur;    // ForeColor
    Potlood potlood;
};
Strook strookVan(const QString& tekst);

// The window's bands in test order.
const std::vector<Band>& banden(Venster venster);

// What the rating shows: the text and colours of the last band that holds, and the pencils of the
// bands that hold, each once, in test order. Every score of every window gets at least one band.
struct Oordeel {
    QString tekst;
    quint32 achterkleur = 0, voorkleur = 0;
    std::vector<Potlood> potloden;
    // The pencil the child sees: the front-most of those shown.
    Potlood zichtbaar() const;
};
Oordeel beoordeel(Venster venster, int score);

}  // namespace zolp::drills
