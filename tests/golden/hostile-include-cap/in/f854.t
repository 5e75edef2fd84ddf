#include "f855.t"
