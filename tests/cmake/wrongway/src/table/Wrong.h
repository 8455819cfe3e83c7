#pragma once
#include "launch/LaunchMain.h"
#include "ui/uikit/UiKit.h"
