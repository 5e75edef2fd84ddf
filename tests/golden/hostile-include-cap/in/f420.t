#include "f421.t"
