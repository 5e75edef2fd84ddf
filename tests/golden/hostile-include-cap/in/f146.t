#include "f147.t"
