#include "register.h"

namespace zolp {
void registerExchangeForms() {}
}
