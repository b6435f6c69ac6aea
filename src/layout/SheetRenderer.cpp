#include "SheetRenderer.h"
