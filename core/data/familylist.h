/*
 * Gives families their own list type on the common record list, adding nothing.
 */
#pragma once
#include "data/family.h"
#include "data/recordlist.h"

namespace kinreed {

class TFamilyList : public TRecordList<tfamily> {};

}  // namespace kinreed
