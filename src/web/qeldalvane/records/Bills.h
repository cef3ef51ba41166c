/*
 * Declares one converter for the bill sent out and one for its answer.
 */
#pragma once

// Converters for bills.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

ns1__BillDataType* BillHead2Soap(struct soap* soap, const dv_billhead_type* source);

dv_bill_resulttype Soap2BillResult(CallerBlocks& blocks, const ns1__BillResponseType& source);
