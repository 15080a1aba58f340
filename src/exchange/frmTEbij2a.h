#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 29 + 15, only the ones cross the ten.
class frmTEbij2a : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEbij2a");
    frmTEbij2a() : frmWisselTE(rij) {}
};
