#include "f623.t"
