#include "f673.t"
