#include "f500.t"
