#include "f281.t"
