#include "f140.t"
