#pragma once
#include "ui/uikit/LayerBase.h"
#include "app/AppComposition.h"
