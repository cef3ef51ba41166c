#pragma once

// Converters for cars.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

/// Also writes the car's technical-data documents to the message log.
ns1__CarDataType* CarData2Soap(struct soap* soap, const dv_car_datatype* source);
ns1__SearchCarPatternType* CarSearchPattern2Soap(struct soap* soap, const dv_carsearch_patterntype* source);
ns1__CheckCarType* CarCheck2Soap(struct soap* soap, const dv_carcheck_datatype* source);

/// A new block, or null for an absent source.
dv_car_datatype* Soap2CarData(CallerBlocks& blocks, const ns1__CarDataType* source);
dv_carsearch_listtype Soap2CarSearchList(CallerBlocks& blocks, const CarSearchDataArrayType* source);
dv_car_returntype Soap2CarReturn(CallerBlocks& blocks, const ns1__CreateOrReplaceCarResponseType& source);
