#include "f155.t"
