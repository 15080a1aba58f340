#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 259 + 77, a two-digit number added to hundreds, tens and ones.
class frmTEbij : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEbij");
    frmTEbij() : frmWisselTE(rij) {}
};
