#include "f413.t"
