#include "f901.t"
