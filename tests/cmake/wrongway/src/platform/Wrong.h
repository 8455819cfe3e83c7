#pragma once
#include "platform/engine/Node.h"
#include "rules/mahjongLogic/CardData.h"
