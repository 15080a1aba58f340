#pragma once
// The six drill windows: each is the family with its own row of the table.
#include "frmTraining.h"

// Addition up to 20, school year 1: only "tot 20" can be chosen.
class frmtraining40 : public frmTraining {
    Q_OBJECT
public:
    frmtraining40() : frmTraining(zolp::drills::Venster::frmtraining40) {}
};

// Subtraction up to 20, school year 1: only "tot 20" can be chosen.
class frmtrainingmin20 : public frmTraining {
    Q_OBJECT
public:
    frmtrainingmin20() : frmTraining(zolp::drills::Venster::frmtrainingmin20) {}
};

// Addition up to 100, school year 2.
class frmtraining100 : public frmTraining {
    Q_OBJECT
public:
    frmtraining100() : frmTraining(zolp::drills::Venster::frmtraining100) {}
};

// Subtraction up to 100, school year 2.
class frmtrainingmin100 : public frmTraining {
    Q_OBJECT
public:
    frmtrainingmin100() : frmTraining(zolp::drills::Venster::frmtrainingmin100) {}
};

// Addition up to 1000, school year 3: two range rows, the ones and the tens crossing.
class frmtraining1000 : public frmTraining {
    Q_OBJECT
public:
    frmtraining1000() : frmTraining(zolp::drills::Venster::frmtraining1000) {}
};

// Subtraction up to 1000, school year 3: two range rows, the ones and the tens crossing.
class frmtrainingmin1000 : public frmTraining {
    Q_OBJECT
public:
    frmtrainingmin1000() : frmTraining(zolp::drills::Venster::frmtrainingmin1000) {}
};
