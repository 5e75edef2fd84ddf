#include "f529.t"
