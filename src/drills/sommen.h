#pragma once
// The sums of the six timed drills: for every range of every drill window, which digits are drawn,
// under which redraw tests, and how the two numbers and the answer are made of them. Plain logic on
// a random source and a window's fields, no widgets; the drill windows call it inside their new-sum
// frame, right after klaarzetten and herzaai.
#include "common/random.h"

#include <QtGlobal>

namespace zolp::drills {

// The six drill windows.
enum class Venster {
    frmtraining40,      // addition up to 20 (only "tot 20" can be chosen)
    frmtrainingmin20,   // subtraction up to 20 (only "tot 20" can be chosen)
    frmtraining100,     // addition up to 100
    frmtrainingmin100,  // subtraction up to 100
    frmtraining1000,    // addition up to 1000, two range rows
    frmtrainingmin1000  // subtraction up to 1000, two range rows
};

// The fields of a drill window that a sum generator reads or writes, 16-bit as the window keeps
// them. The digit fields hold place values once a sum is made (tiental1 = 10 x the tens digit).
struct Velden {
    qint16 getal1 = 0;                                   // first number
    qint16 getal2 = 0;                                   // second number
    qint16 uitkomst = 0;                                 // the expected answer
    qint16 honderdtal1 = 0, tiental1 = 0, eenheid1 = 0;  // digits of the first number
    qint16 honderdtal2 = 0, tiental2 = 0, eenheid2 = 0;  // the second digit of each place
};

// Number of ranges, and so of range and start buttons: 9 (Index 0 to 8), or 18 in the two windows
// up to 1000 (Index 0 to 8 the ones crossing, 9 to 17 the tens crossing).
int aantalBereiken(Venster venster);

// Whether the window subtracts (its caption shows " - " and uitkomst = getal1 - getal2).
bool isAftrekking(Venster venster);

// The window's answer rule: getal1 + getal2, or getal1 - getal2 in the subtraction windows.
qint16 uitkomstVan(Venster venster, qint16 getal1, qint16 getal2);

// Draws a new sum of range `index` (the range button's Index) from `bron`: the places in the order
// hundreds, tens, ones, each drawn again until its redraw test fails; then the tens and hundreds
// fields are turned into place values and getal1, getal2 and uitkomst are set. Writes exactly the
// fields this range uses and leaves the others as they were. Always ends: every redraw test lets
// at least one digit or pair through. Calls neither reseed nor the fraction of the start place:
// those belong to the window's frame. Returns how many times a place was drawn again (for
// measurements; the window has no use for it).
int trekSom(Venster venster, int index, RandomSource& bron, Velden& velden);

}  // namespace zolp::drills
