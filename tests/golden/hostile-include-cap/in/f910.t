#include "f911.t"
