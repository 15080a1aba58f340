#include "vensters.h"

#include "exchange/register.h"
#include "drills/register.h"
#include "numberline/register.h"
#include "shell/register.h"

namespace zolp {

void registerAllForms() {
    registerShellForms();
    registerExchangeForms();
    registerNumberlineForms();
    registerDrillForms();
}

QStringList windowsNotBuiltYet() {
    return {
        // drills
        "frmtraining40",
        "frmtrainingmin20",
        "frmtraining100",
        "frmtrainingmin100",
        "frmtraining1000",
        "frmtrainingmin1000",
    };
}

}  // namespace zolp
