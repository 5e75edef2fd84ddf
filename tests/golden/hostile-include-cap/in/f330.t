#include "f331.t"
