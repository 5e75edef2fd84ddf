#include "f585.t"
