#pragma once
#include "ui/uikit/UiKit.h"
#include <SDL.h>
