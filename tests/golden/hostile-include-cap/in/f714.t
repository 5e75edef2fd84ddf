#include "f715.t"
