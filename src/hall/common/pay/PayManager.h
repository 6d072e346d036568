#pragma once

#include "VeskEngine/core/Object.h"
#include "wire/Json.h"

namespace gamehall {

struct AppleTVPayOrder;

/// Hands orders to the channel's payment method on the host and, for as long as it lives, reports the
/// payments of the channels that need it to the server.
class PayManager : public Object {
public:
    PayManager();

    /// `data` is the payment record of an order. Its `PMODE`, a text, chooses the method. False when it names
    /// none that the host has, which a toast tells the user, and nothing else happens.
    bool pay(const Json& data) const;
    void ApplePayOrder(const AppleTVPayOrder& order) const;
    /// Shows the server's answer to ApplePayOrder() as a toast.
    void ApplePayOrderResult(const Json& reply) const;

private:
    void onSDKPayResult(const Json& data) const;
};

} // namespace gamehall
