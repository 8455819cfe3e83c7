#pragma once
#include "services/utils/Log.h"
#include "table/seat/SeatManager.h"
