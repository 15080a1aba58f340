/*
 * Rates a round score against the window's band table. Every band whose test holds adds its
 * pencil, and the last band that holds gives the text and the strip colours. strookVan maps a band
 * text to its look, so the tables carry only texts. Oordeel::zichtbaar then picks the front-most
 * pencil by the order of the Potlood enum.
 */
#include "beoordeling.h"

#include <algorithm>

namespace zolp::drills {

bool Band::houdt(int n) const {
    switch (toets) {
    case Groter: return n > grens;
    case Gelijk: return n == grens;
    case Kleiner: return n < grens;
    case Hoogstens: return n <= grens;
    case Minstens: return n >= grens;
    }
    // Reached only for a toets value outside the five cases.
    return false;
}

namespace {

// Colour numbers in the &HBBGGRR form of units.h, used as the rating label's BackColor and
// ForeColor.
constexpr quint32 Groen = 65280, Blauw = 16711680, Geel = 65535, Rood = 255;
constexpr quint32 Zwart = 0, Wit = 16777215;

// The drills with one row of range buttons: up to 20 and up to 100.
const std::vector<Band> eenRij = {
    {Band::Groter, 24, "Dat is SUPER "},       {Band::Gelijk, 24, "Dat is SUPER"},
    {Band::Kleiner, 24, "Dat is turbosnel "},  {Band::Kleiner, 21, "Dat is uitstekend "},
    {Band::Kleiner, 18, " Dat is prima"},      {Band::Kleiner, 15, " Dat is zeer goed"},
    {Band::Kleiner, 12, "Dat gaat al aardig"}, {Band::Kleiner, 9, " Nog wat oefenen"},
    {Band::Kleiner, 6, " Dat is te traag"},
};

const std::vector<Band> tot1000 = {
    {Band::Groter, 18, "Dat is SUPER"},          {Band::Hoogstens, 18, "Dat is turbosnel "},
    {Band::Hoogstens, 15, "Dat is uitstekend "}, {Band::Hoogstens, 12, " Dat is prima"},
    {Band::Hoogstens, 10, " Dat is zeer goed"},  {Band::Hoogstens, 8, "Dat gaat al aardig"},
    {Band::Hoogstens, 6, " Nog wat oefenen"},    {Band::Hoogstens, 4, " Dat is te traag"},
};

// Subtraction up to 1000: "turbosnel" reaches up to 17, so that 15, 16 and 17 are rated like the
// scores just below them rather than not at all.
const std::vector<Band> min1000 = {
    {Band::Minstens, 18, "Dat is SUPER"},      {Band::Kleiner, 18, "Dat is turbosnel "},
    {Band::Kleiner, 12, "Dat is uitstekend "}, {Band::Kleiner, 10, " Dat is prima"},
    {Band::Kleiner, 8, " Dat is zeer goed"},   {Band::Kleiner, 6, "Dat gaat al aardig"},
    {Band::Kleiner, 4, " Nog wat oefenen"},    {Band::Kleiner, 2, " Dat is te traag"},
};

}  // namespace

Strook strookVan(const QString& tekst) {
    // The text is trimmed first, so the blanks at the ends of the table texts do not matter. A
    // text that matches none of the listed ones gets the red strip.
    const QString t = tekst.trimmed();
    if (t == QLatin1String("Dat is SUPER")) return {Groen, Zwart, Potlood::groen};
    if (t == QLatin1String("Dat is turbosnel") || t == QLatin1String("Dat is uitstekend") ||
        t == QLatin1String("Dat is prima"))
        return {Blauw, Wit, Potlood::blauw};
    if (t == QLatin1String("Dat is zeer goed") || t == QLatin1String("Dat gaat al aardig"))
        return {Geel, Zwart, Potlood::geel};
    return {Rood, Wit, Potlood::rood};  // " Nog wat oefenen", " Dat is te traag"
}

const std::vector<Band>& banden(Venster venster) {
    switch (venster) {
    case Venster::frmtraining1000: return tot1000;
    case Venster::frmtrainingmin1000: return min1000;
    default: return eenRij;
    }
}

Potlood Oordeel::zichtbaar() const {
    // min_element follows the enum order rood < groen < geel < blauw, which is the stacking order
    // from the front. With no pencil the result is blauw.
    return potloden.empty() ? Potlood::blauw : *std::min_element(potloden.begin(), potloden.end());
}

// Every band is tested; no band stops the search. Example, a one-row window with score 10: the
// Kleiner bands 24, 21 and 18 hold (blue), then 15 and 12 (yellow), while 9 and 6 do not. The
// result is the text "Dat gaat al aardig" on the yellow strip, the pencils blauw then geel, and
// zichtbaar geel.
Oordeel beoordeel(Venster venster, int score) {
    Oordeel o;
    for (const Band& b : banden(venster)) {
        if (!b.houdt(score)) continue;
        o.tekst = QString::fromUtf8(b.tekst);
        const Strook s = strookVan(o.tekst);
        o.achterkleur = s.achterkleur;
        o.voorkleur = s.voorkleur;
        // Duplicates are dropped, so three blue bands add blauw once.
        if (std::find(o.potloden.begin(), o.potloden.end(), s.potlood) == o.potloden.end())
            o.potloden.push_back(s.potlood);
    }
    return o;
}

}  // namespace zolp::drills
