#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 5 + 8, one digit plus one digit over the ten.
class frmTEbij1 : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEbij1");
    frmTEbij1() : frmWisselTE(rij) {}
};
