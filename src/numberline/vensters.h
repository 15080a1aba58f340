#pragma once
// The six number-line windows; each names its row of the table in vensters.cpp.
#include "frmDraad.h"

// Within 20, addition: 7 + 5 = 7 + 3 + 2 = 12.
class frmzolpdraad : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraad() : frmDraad(zolp::draad::Naam::frmzolpdraad) {}
};

// Within 20, subtraction: 12 - 8 = 12 - 2 - 6 = 4.
class frmzolpdraadmin : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraadmin() : frmDraad(zolp::draad::Naam::frmzolpdraadmin) {}
};

// Two-digit first number, addition: 47 + 6 = 47 + 3 + 3 = 53.
class frmzolpdraad2b : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraad2b() : frmDraad(zolp::draad::Naam::frmzolpdraad2b) {}
};

// Two-digit first number, subtraction: 73 - 8 = 73 - 3 - 5 = 65.
class frmzolpdraad2minb : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraad2minb() : frmDraad(zolp::draad::Naam::frmzolpdraad2minb) {}
};

// Three-digit first number, addition: 348 + 5 = 348 + 2 + 3 = 353.
class frmzolpdraad2 : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraad2() : frmDraad(zolp::draad::Naam::frmzolpdraad2) {}
};

// Three-digit first number, subtraction: 735 - 9 = 735 - 5 - 4 = 726.
class frmzolpdraad2min : public frmDraad {
    Q_OBJECT
public:
    frmzolpdraad2min() : frmDraad(zolp::draad::Naam::frmzolpdraad2min) {}
};
