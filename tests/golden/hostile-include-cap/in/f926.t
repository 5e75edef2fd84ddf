#include "f927.t"
