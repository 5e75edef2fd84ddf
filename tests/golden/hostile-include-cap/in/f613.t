#include "f614.t"
