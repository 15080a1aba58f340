#pragma once
#include "frmWisselTE.h"

// Tens-and-ones exchange window: 89 + 56, two two-digit numbers over the hundred.
class frmTEbij2 : public frmWisselTE {
    Q_OBJECT
public:
    static constexpr const zolp::wissel::Venster& rij = zolp::wissel::rij("frmTEbij2");
    frmTEbij2() : frmWisselTE(rij) {}
};
