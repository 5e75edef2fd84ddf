#include "f693.t"
