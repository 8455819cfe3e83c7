#pragma once
// The shake is a view effect of the table and reward views; it lives with the table views.
#include "ui/views/game/ScreenShake.h"
