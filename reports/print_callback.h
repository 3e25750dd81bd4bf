#pragma once
// The report engine's print callback: draws the report that tipo_relatorio
// selects, all its pages in this one call, on the report `Sender` that the
// engine is generating for `RvSystem1`.
#include "data/tables.h"
#include "reports/header_captions.h"

namespace report {
class Report;
class ReportSystem;
}  // namespace report

void RvSystem1Print(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                    const HeaderCaptions& captions);
