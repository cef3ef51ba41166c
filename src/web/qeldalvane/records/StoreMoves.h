/*
 * Declares the two converters for store moves: the caller's record to its message, the answer to
 * its result.
 */
#pragma once

// Converters for store moves.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

ns1__StoreMoveType* StoreMove2Soap(struct soap* soap, const dv_storemove_type* source);

dv_storemove_resulttype Soap2StoreMoveResult(CallerBlocks& blocks,
                                             const ns1__PutStoreMoveResponseType& source);
