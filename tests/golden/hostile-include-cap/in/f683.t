#include "f684.t"
