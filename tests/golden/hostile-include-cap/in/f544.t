#include "f545.t"
