#include "f296.t"
