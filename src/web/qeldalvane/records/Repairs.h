#pragma once

// Converters for the repair history.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

ns1__RepairedCarDatas* RepairCar2Soap(struct soap* soap, const dv_repair_car_datatype* source);
RepairItemArray* RepairItemList2Soap(struct soap* soap, const dv_repair_itemlist_type* source);

dv_repair_history_listtype Soap2RepairHistoryList(CallerBlocks& blocks, const HistoryOfRepairArray* source);
