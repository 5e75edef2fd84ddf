#include "f023.t"
