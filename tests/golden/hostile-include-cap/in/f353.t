#include "f354.t"
