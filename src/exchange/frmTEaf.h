#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 255 - 87, a borrow from the hundreds and from the tens.
class frmTEaf : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEaf");
    frmTEaf() : frmWisselTE(rij) {}
};
