#pragma once
#include "ui/uikit/LayerBase.h"
#include "ui/views/RootLayerHost.h"
