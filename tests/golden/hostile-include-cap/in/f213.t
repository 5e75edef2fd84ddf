#include "f214.t"
