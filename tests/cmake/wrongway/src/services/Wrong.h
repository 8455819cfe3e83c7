#pragma once
#include "rules/mahjongLogic/CardData.h"
#include "launch/LaunchMain.h"
