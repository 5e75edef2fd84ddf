#include "f858.t"
