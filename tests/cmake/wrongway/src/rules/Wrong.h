#pragma once
#include "platform/base/Table.h"
#include "platform/engine/Node.h"
