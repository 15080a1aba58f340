/*
 * Registers each of the six drill window classes with Forms; every one is a frmTraining that only
 * names its own row of the per-window table.
 */
#include "register.h"

#include "common/form.h"
#include "frmtrainingen.h"

namespace zolp {
void registerDrillForms() {
    Forms::registerForm<frmtraining40>();
    Forms::registerForm<frmtrainingmin20>();
    Forms::registerForm<frmtraining100>();
    Forms::registerForm<frmtrainingmin100>();
    Forms::registerForm<frmtraining1000>();
    Forms::registerForm<frmtrainingmin1000>();
}
}  // namespace zolp
