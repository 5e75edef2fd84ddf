#include "f775.t"
