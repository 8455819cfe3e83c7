#pragma once
#include "ui/uikit/LayerBase.h"
#include "ui/controllers/ControllerBase.h"
