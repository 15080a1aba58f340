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
        // exchange windows with ones
        "frmTEbij",
        "frmTEbij2",
        "frmTEbij2a",
        "frmTEbij1",
        "frmTEaf",
        "frmTEaf2",
        "frmTEafb",
        "frmTEaf1",
        // number line
        "frmzolpdraad",
        "frmzolpdraadmin",
        "frmzolpdraad2b",
        "frmzolpdraad2minb",
        "frmzolpdraad2",
        "frmzolpdraad2min",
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
