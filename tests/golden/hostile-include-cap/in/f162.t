#include "f163.t"
