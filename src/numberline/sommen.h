#pragma once
// The numbers of the number-line windows: the draw of a new sum for each family, and the table that
// says, for each window, which number each step writes and on which position of the wire the bird
// lands. Plain logic on a random source, no widgets; the windows lay the result out.
//
// Every sum crosses exactly one ten, at position 10 of the wire: the ones digit of the first number
// and the second number make 11 to 18 together. In addition the bird goes from getal1 up to the
// next ten and on to som; in subtraction from som down to the ten below it and on to getal1.
#include "common/random.h"

namespace zolp::draad {

enum class Familie {
    Tot20,         // frmzolpdraad, frmzolpdraadmin: the fixed numbers 0 to 20 under the wire
    Tweecijferig,  // frmzolpdraad2b, frmzolpdraad2minb: 21 numbers from 10, 20, ... or 80
    Driecijferig,  // frmzolpdraad2, frmzolpdraad2min: 21 numbers from 110 to 880, tens digit 1 to 8
};

// The fields a draw sets, as the window keeps them (0 for a field the family does not have).
struct Som {
    int getal1 = 0, getal2 = 0, som = 0;
    int tot10 = 0;                                 // within 20: the hop to the ten
    int eenheid = 0, tiental = 0, tientallen = 0;  // two- and three-digit
    int honderdtal = 0, honderdtallen = 0;         // three-digit
    int plaats = 0, aanvulling = 0;                // two- and three-digit
};

// A new sum: reseeds the source (once, before the first digit), draws the tens and hundreds digits
// of the family (1 to 8, each drawn once) and then the ones digit of the first number with the
// second number as a pair, both 1 to 9, drawn again together until they add up to 11 or more.
Som trekSom(RandomSource& bron, Familie familie, bool optellen);

// The number that position 0 of the wire stands for: 0, tientallen, or honderdtallen + tientallen.
// The number label at position p shows lijnBasis + p.
int lijnBasis(const Som& som, Familie familie);

// What the steps place. Positions are 0 to 20 on the wire; position 10 is the ten that is crossed.
struct Getallen {
    int eerste;    // the first number: lblmult1 and lblgetal1b
    int tweede;    // the second number: lblmult2
    int start;     // where the bird sits after the start
    int naarTien;  // the hop to the ten: lblgetal2b and lbltot10b
    int eind;      // where the bird lands after the further step
    int rest;      // the hop from the ten on: lblgetal2c and lblverder10b
    int uitkomst;  // lbluitkomst
};
Getallen getallen(const Som& som, Familie familie, bool optellen);

}  // namespace zolp::draad
