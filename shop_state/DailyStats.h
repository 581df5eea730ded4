#pragma once
// The day's counters. They are statics, so they outlive the day's scene load; each new shop
// scene zeroes them on its first frame, so an interrupted day starts again from nothing.
#include "engine/core/Engine.h"

class DailyStats : public eng::Behaviour<DailyStats> {
 public:
  static float customerServed;  // every sale, at the register or by an employee
  static int HappyCustomer;
  static int AngryCustomer;

  static void ResetStatics();

  void Start() override;
};
