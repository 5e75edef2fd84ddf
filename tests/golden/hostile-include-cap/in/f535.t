#include "f536.t"
