#include "f902.t"
