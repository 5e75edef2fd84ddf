#include "f150.t"
