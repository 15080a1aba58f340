/*
 * Registers the windows of the shell, exchange, numberline and drill parts in turn, and names no
 * window as unbuilt.
 */
#include "vensters.h"

#include "drills/register.h"
#include "exchange/register.h"
#include "numberline/register.h"
#include "shell/register.h"

namespace zolp {

void registerAllForms() {
    registerShellForms();
    registerExchangeForms();
    registerNumberlineForms();
    registerDrillForms();
}

QStringList windowsNotBuiltYet() { return {}; }

}  // namespace zolp
