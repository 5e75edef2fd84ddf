#include "f119.t"
