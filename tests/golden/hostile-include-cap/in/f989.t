#include "f990.t"
