#pragma once
#include "table/seat/SeatManager.h"
#include "app/GameApp.h"
