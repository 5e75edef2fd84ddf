#include "f426.t"
