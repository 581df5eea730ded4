#pragma once
// A customer's basket: the item models it took, in order. The checkout shares the very list
// (BasketTotalPrice::globalBasket holds it too), so the list outlives the customer that owned it
// and a reload never leaves the checkout pointing into a destroyed customer. A copy (a customer
// made from a template) gets a list of its own.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

class BasketList {
 public:
  using Items = std::vector<eng::ObjRef>;

  BasketList() : items_(std::make_shared<Items>()) {}
  BasketList(const BasketList& o) : items_(std::make_shared<Items>(*o.items_)) {}
  BasketList& operator=(const BasketList& o) {
    if (this != &o) *items_ = *o.items_;
    return *this;
  }

  // The shared list itself.
  const std::shared_ptr<Items>& shared() const { return items_; }

  void push_back(const eng::ObjRef& r) { items_->push_back(r); }
  void clear() { items_->clear(); }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const eng::ObjRef& operator[](size_t i) const { return (*items_)[i]; }
  Items::const_iterator begin() const { return items_->begin(); }
  Items::const_iterator end() const { return items_->end(); }

 private:
  std::shared_ptr<Items> items_;
};
