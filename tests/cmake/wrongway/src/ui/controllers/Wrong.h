#pragma once
#include "ui/views/RootLayerHost.h"
#include "ui/scenes/SceneBase.h"
