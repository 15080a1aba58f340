#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 154 - 76, one hundred, a borrow in both places.
class frmTEaf2 : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEaf2");
    frmTEaf2() : frmWisselTE(rij) {}
};
