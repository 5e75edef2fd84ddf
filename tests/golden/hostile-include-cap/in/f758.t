#include "f759.t"
