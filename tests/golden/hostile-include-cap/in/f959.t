#include "f960.t"
