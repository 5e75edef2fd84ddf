#include "f763.t"
