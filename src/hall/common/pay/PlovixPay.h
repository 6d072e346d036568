#pragma once

#include "VeskEngine/core/Object.h"

namespace gamehall {

/// On the Plovix channel the host has the hall ask the user to confirm a purchase, and show the host's hints.
class PlovixPay : public Object {
public:
    PlovixPay();
};

} // namespace gamehall
