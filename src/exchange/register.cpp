/*
 * Registers the twelve exchange window classes with zolp::Forms, but only after compile-time
 * checks pass: each class's row must belong to that class's own family, and rows and classes must
 * match one to one. Otherwise the build stops with the static_assert message.
 */
#include "register.h"

#include "frmTEaf.h"
#include "frmTEaf1.h"
#include "frmTEaf2.h"
#include "frmTEafb.h"
#include "frmTEbij.h"
#include "frmTEbij1.h"
#include "frmTEbij2.h"
#include "frmTEbij2a.h"
#include "frmTaf.h"
#include "frmTaf2.h"
#include "frmTbij.h"
#include "frmTbij2.h"

#include <type_traits>

namespace {

using namespace zolp::wissel;

// A window class holds the row of its own family.
template <class W>
constexpr bool vanZijnFamilie() {
    // A class derived from neither base yields false.
    return std::is_base_of_v<frmWisselT, W> ? isT(W::rij) : std::is_base_of_v<frmWisselTE, W> && !isT(W::rij);
}

// Every row belongs to exactly one window class.
template <class... W>
constexpr bool elkeRijEenVenster() {
    for (const Venster& v : vensters)
        if (((std::string_view(W::rij.naam) == v.naam ? 1 : 0) + ...) != 1) return false;
    // Once every row is matched exactly once, equal counts leave no listed class without a row.
    return sizeof...(W) == std::size(vensters);
}

template <class... W>
void registreer() {
    static_assert((vanZijnFamilie<W>() && ...), "a window class holds the row of another family");
    static_assert(elkeRijEenVenster<W...>(), "the rows and the window classes do not match one to one");
    (zolp::Forms::registerForm<W>(), ...);
}

}  // namespace

namespace zolp {
void registerExchangeForms() {
    registreer<frmTbij, frmTbij2, frmTaf, frmTaf2, frmTEbij, frmTEbij2, frmTEbij2a, frmTEbij1, frmTEaf, frmTEaf2,
               frmTEafb, frmTEaf1>();
}
}  // namespace zolp
