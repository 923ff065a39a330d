#pragma once
// The areas whose screens the program registers, in the order it registers them (the main area
// last: it stands in for the screens the others do not have yet). The program and the layout
// check (tests/layout) both read this list, so a screen of a new area is walked by the check
// as soon as the program can open it.

#include "billing/telas.h"
#include "core/telas.h"
#include "desk/telas.h"
#include "dialogs/telas.h"
#include "external_repair/telas.h"
#include "fiscal_detail/telas.h"
#include "purchasing/telas.h"
#include "receiving/telas.h"
#include "registers/telas.h"
#include "reports/telas.h"
#include "service/telas.h"

namespace app {

struct AreaTelas {
    const char* area;
    void (*registrar)();
};

inline constexpr AreaTelas AREAS_TELAS[] = {
    {"reports", reports::REGISTRAR_TELAS},
    {"purchasing", purchasing::REGISTRAR_TELAS},
    {"billing", billing::REGISTRAR_TELAS},
    {"fiscal_detail", fiscal_detail::REGISTRAR_TELAS},
    {"external_repair", external_repair::REGISTRAR_TELAS},
    {"desk", desk::REGISTRAR_TELAS},
    {"registers", registers::REGISTRAR_TELAS},
    {"service", service::REGISTRAR_TELAS},
    {"receiving", receiving::REGISTRAR_TELAS},
    {"dialogs", dialogs::REGISTRAR_TELAS},
    {"core", core::REGISTRAR_TELAS},
};

}  // namespace app
