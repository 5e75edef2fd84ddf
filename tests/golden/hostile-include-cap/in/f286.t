#include "f287.t"
