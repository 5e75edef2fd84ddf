#include "f665.t"
