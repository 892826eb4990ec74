#include "progress_control/progress_cyl.h"
