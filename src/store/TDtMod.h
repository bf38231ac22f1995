#pragma once

// The data module shows the start-record box, so it lives with the layer's widgets.
#include "store/widgets/TDtMod.h"
