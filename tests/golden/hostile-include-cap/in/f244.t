#include "f245.t"
