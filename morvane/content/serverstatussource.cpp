#include "content/serverstatussource.h"
