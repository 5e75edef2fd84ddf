#include "f692.t"
