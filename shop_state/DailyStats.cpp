/*
 * Keeps the day's sale and customer counters, zeroed whenever a new instance starts.
 */
#include "shop_state/DailyStats.h"

float DailyStats::customerServed = 0.0f;
int DailyStats::HappyCustomer = 0;
int DailyStats::AngryCustomer = 0;

void DailyStats::ResetStatics() {
  customerServed = 0.0f;
  HappyCustomer = 0;
  AngryCustomer = 0;
}

void DailyStats::Start() { ResetStatics(); }
