#include "f380.t"
