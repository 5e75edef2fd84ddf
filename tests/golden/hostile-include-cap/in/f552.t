#include "f553.t"
