#include "f834.t"
