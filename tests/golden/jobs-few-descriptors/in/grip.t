/* A game whose files include each other four deep. */
#include "rooms.t"
