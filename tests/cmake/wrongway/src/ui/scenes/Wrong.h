#pragma once
#include "ui/controllers/ControllerBase.h"
#include "app/GameApp.h"
